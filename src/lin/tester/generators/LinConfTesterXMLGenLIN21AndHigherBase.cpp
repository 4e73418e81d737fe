/*
 * Writes the variables that slaves of LIN 2.1 and later need beyond the common LIN 2.x ones: the
 * configuration settings, the transport-layer switches and the user's diagnostic services.
 * WriteProtocolSpecificVariables() has to read the services file before it writes the
 * transport-layer part, because that part takes its values from what the reading left in
 * mServicesFile. A faulty services file is recorded in the module settings and doesn't end the
 * generation. The frame lookups reuse the common code and then blank the message IDs.
 */
#include "lin/tester/generators/LinConfTesterXMLGenLIN21AndHigherBase.h"

namespace SlaveConformanceTester {

bool KLinConfTesterXMLGenLIN21AndHigherBase::WriteProtocolSpecificVariables() {
    mWriter.WriteVariable("ReconfigureBeforeTest", "int", "1", mSlave.GetReconfigureBeforeTest());
    mWriter.WriteVariable("DeviceClass", "int", "1", mSlave.GetDeviceClass());
    mWriter.WriteVariable("AssignNADSupport", "int", "1", mSlave.GetAssignNADSupport());
    mWriter.WriteVariable("ConditionalChangeNADSupport", "int", "1", mSlave.GetConditionalChangeNADSupport());
    // The enumerator is written as its number, so renumbering the enumeration would change the
    // generated specification.
    mWriter.WriteVariable("IUTPersistentConfigurationType", "int", "0",
                          static_cast<std::int32_t>(mSlave.GetIUTPersistentConfigurationType()));
    mWriter.WriteVariable("SaveConfigurationSupport", "int", "0", mSlave.GetSaveConfigurationSupport());
    // The only step that can make this method fail; the variables above have been written by then.
    if (!WriteNeutralMasterRequestNADVariable()) {
        return false;
    }
    // Generation goes on with whatever could be read. Without a path, for example, there are no
    // services, and each mandatory one is written as 0 below.
    if (!mServicesFile.ReadServicesFile()) {
        mpTestModuleSettings->SetServicesFileStatus(KServicesFileStatus::kMissingOrIncomplete);
    }
    WriteTransportLayerSettings();
    // Only the mandatory services get variables. Others in the file are read and checked, but not
    // written here.
    for (const std::string_view name : kMandatoryServices) {
        WriteTransportLayerVariables(std::string(name), mServicesFile.FindService(name));
    }
    return true;
}

void KLinConfTesterXMLGenLIN21AndHigherBase::WriteTransportLayerSettings() {
    const TarnLib::KSlaveAttributes& attributes = mDBNode->GetAttributes();
    const KTransportLayerSwitches& switches = mServicesFile.GetSwitches();
    // A timeout that the node's attributes leave out is written as 0.
    mWriter.WriteVariable("N_As_timeout", "int", "1000", attributes.mNAsTimeout.value_or(0));
    mWriter.WriteVariable("N_Cr_timeout", "int", "1000", attributes.mNCrTimeout.value_or(0));
    // This variable and the next say the opposite of their switches, hence the negation: a switch
    // that is true gives 0. The two after them are passed on as they are.
    mWriter.WriteVariable("DiagRespNotLostOnDiagRequestError", "int", "0", !switches.mDiagRespLostOnDiagRequestError);
    mWriter.WriteVariable("InvalidReadByIdNotAnswered", "int", "0", !switches.mInvalidReadByIDAnswered);
    mWriter.WriteVariable("CheckSegmentedResponseLength", "int", "0", switches.mCheckSegmentedResponseLength);
    mWriter.WriteVariable("CheckSegmentedResponseContent", "int", "0", switches.mCheckSegmentedResponseContent);
}

void KLinConfTesterXMLGenLIN21AndHigherBase::WriteTransportLayerVariables(const std::string& name,
                                                                          const KUserDiagnosticService* pService) {
    // A missing service gets just the variable with its name, set to 0, and none for its SID,
    // lengths or bytes.
    if (pService == nullptr) {
        mWriter.WriteVariable(name, "int", "0", false);
        return;
    }
    // Both lengths count the data bytes without the SID. A request of 12 bytes gives a length of
    // 12 and, by (12 - 10) / 6 + 3, a segment number of 3.
    const auto requestLength = static_cast<std::int32_t>(pService->mRequest.size());
    const auto responseLength = static_cast<std::int32_t>(pService->mResponse.size());
    mWriter.WriteVariable(name, "int", "1", true);
    mWriter.WriteVariable(name + "_SID", "int", "0", pService->mSID);
    mWriter.WriteVariable(name + "_ReqLen", "int", "0", requestLength);
    mWriter.WriteVariable(name + "_ReqSegNum", "int", "0", GetSegmentCount(requestLength));
    mWriter.WriteVariable(name + "_RespLen", "int", "0", responseLength);
    mWriter.WriteVariable(name + "_RespSegNum", "int", "0", GetSegmentCount(responseLength));
    WriteServiceBytes(name + "_D", pService->mRequest);
    WriteServiceBytes(name + "_R", pService->mResponse);
}

void KLinConfTesterXMLGenLIN21AndHigherBase::WriteServiceBytes(const std::string& prefix,
                                                               const std::vector<std::int32_t>& bytes) {
    // The numbers start at 1, as they do for the bytes in the services file. An empty list writes
    // nothing.
    for (std::int32_t number = 0; const std::int32_t byte : bytes) {
        mWriter.WriteVariable(BuildIndexedName(prefix, ++number, ""), "int", "0", byte);
    }
}

std::vector<KIUTFrame> KLinConfTesterXMLGenLIN21AndHigherBase::GetIUTFrames(TarnLib::KFrameKind kind,
                                                                            KFrameDirection direction) const {
    std::vector<KIUTFrame> frames = KLin20orLin21XmlTestSpecificationGenerator::GetIUTFrames(kind, direction);
    // Other kinds keep the message ID that the common code found. The change is made to the local
    // list, so nothing else sees it.
    if (kind == TarnLib::KFrameKind::kUnconditional) {
        for (KIUTFrame& frame : frames) {
            frame.mVariables.mMessageId = KFrameVariables::kNoMessageId;
        }
    }
    return frames;
}

std::optional<KStatusFrame> KLinConfTesterXMLGenLIN21AndHigherBase::FindStatusFrame() const {
    std::optional<KStatusFrame> status = FindIUTStatusFrame();
    // An empty result stays empty; there is no ID to blank.
    if (status) {
        status->mVariables.mMessageId = KFrameVariables::kNoMessageId;
    }
    return status;
}

KIUTProfile KLinConfTesterXMLGenLIN21AndHigherBase::GetProfile() const {
    using enum KAbilities;
    // Uses the same getters as the variables above, so that both tell the same story. The device
    // class has to be exactly 2: classes 1 and 3 don't set the flag.
    return {KLin20orLin21XmlTestSpecificationGenerator::GetProfile().mAbilities |
            When(mSlave.GetDeviceClass() == 2, kDeviceClass2) | When(mSlave.GetAssignNADSupport(), kAssignNAD) |
            When(mSlave.GetConditionalChangeNADSupport(), kChangeNAD) |
            When(mSlave.GetSaveConfigurationSupport(), kSaveConfiguration)};
}

}  // namespace SlaveConformanceTester
