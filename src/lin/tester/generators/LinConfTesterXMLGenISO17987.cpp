/*
 * Adds the revision of the database file to the variables of the LIN 2.1 base class, and the
 * abilities of the reset hardware to its profile.
 */
#include "lin/tester/generators/LinConfTesterXMLGenISO17987.h"

#include "lin/channel/LinFileRevision.h"

namespace SlaveConformanceTester {

bool KLinConfTesterXMLGenISO17987::WriteProtocolSpecificVariables() {
    // The cast gives null for a slave with other settings, such as one of LIN 2.1.
    const auto* pSlave = dynamic_cast<const IISO17987IUTSettings*>(mpIUTSettings.get());
    const auto pRevision = pSlave != nullptr ? pSlave->GetDatabaseFileRevision() : nullptr;
    const bool isSpecified = pRevision != nullptr;
    // All five variables are written in either case. Without a revision they are 0, and
    // IsDatabaseVersionSpecified tells this from a real version 0.
    mWriter.WriteVariable("DatabaseMajorVersion", "int", "0", isSpecified ? pRevision->GetMajorVersion() : 0);
    mWriter.WriteVariable("DatabaseMinorVersion", "int", "0", isSpecified ? pRevision->GetMinorVersion() : 0);
    mWriter.WriteVariable("DatabaseSubVersion", "int", "0", isSpecified ? pRevision->GetSubVersion() : 0);
    mWriter.WriteVariable("DatabaseVersionSource", "int", "0",
                          isSpecified ? static_cast<std::int32_t>(pRevision->GetVersionSource()) : 0);
    mWriter.WriteVariable("IsDatabaseVersionSpecified", "int", "0", isSpecified);
    return KLinConfTesterXMLGenLIN21AndHigherBase::WriteProtocolSpecificVariables();
}

KIUTProfile KLinConfTesterXMLGenISO17987::GetProfile() const {
    const auto* pRelay = dynamic_cast<const IRelayBasedIUTResetSettings*>(mpInitializationSettings.get());
    // Casting from pRelay means that a null there gives a null here, so sleep detection is
    // reported only together with relay reset.
    const auto* pSupply = dynamic_cast<const IRX3300FamilyOrRM6400IUTResetSettings*>(pRelay);
    return {KLinConfTesterXMLGenLIN21AndHigherBase::GetProfile().mAbilities |
            When(pRelay != nullptr, KAbilities::kRelayReset) |
            When(pSupply != nullptr && pSupply->GetAutomaticSleepAwakeDetection(), KAbilities::kSleepDetection)};
}

}  // namespace SlaveConformanceTester
