#include "lin/tester/settings/IUTSettingsBase.h"

#include "host/base/Check.h"
#include "host/setup/SimulationSetup.h"
#include "lin/channel/DatabaseLookup.h"

using TarnLib::ILINSlaveNode;
using TarnLib::LINBaseProtocolVersion;

namespace SlaveConformanceTester {

KIUTSettingsBase::KIUTSettingsBase(const ILINSlaveNode& node, const ISSBus& bus) {
    mDatabase.mChannel = GetChannelNumberForSimulationSetupLinNetwork(&bus);
    mDatabase.mSlaveNodeName = node.GetName();
}

void KIUTSettingsBase::SetNodeCapabilityFileName(const KBasedFileName& name) {
    if (const auto pName = GetNodeCapabilityFileName(); !pName || *pName != name) {
        mDatabase.mpNodeCapabilityFileName.Set(name);
        UpdateNodeCapabilityFileTime();
    }
}

boost::shared_ptr<KBasedFileName> KIUTSettingsBase::GetNodeCapabilityFileName() const {
    return mDatabase.mpNodeCapabilityFileName.Get();
}

bool KIUTSettingsBase::HasNodeCapabilityFileChanged() const {
    const auto pName = GetNodeCapabilityFileName();
    return pName && GetFileModificationTime(pName->GetAbsoluteFileName()) != mDatabase.mNodeCapabilityFileTime;
}

void KIUTSettingsBase::UpdateNodeCapabilityFileTime() {
    if (const auto pName = GetNodeCapabilityFileName()) {
        mDatabase.mNodeCapabilityFileTime = GetFileModificationTime(pName->GetAbsoluteFileName());
    }
}

bool KIUTSettingsBase::IsSlaveNode(const ILINSlaveNode* pDatabaseNode) const {
    return HOST_CHECK(pDatabaseNode != nullptr) &&
           ReadNode(false, [pDatabaseNode](const ILINSlaveNode& node) { return &node == pDatabaseNode; });
}

std::string KIUTSettingsBase::GetProtocolVersionString() const {
    return ReadNode(std::string(), &ILINSlaveNode::GetProtocolVersionString);
}

LINBaseProtocolVersion KIUTSettingsBase::GetDatabaseProtocolVersion() const {
    return ReadNode(LINBaseProtocolVersion::k2_3, &ILINSlaveNode::GetBaseProtocolVersion);
}

KLinProtocolVersion KIUTSettingsBase::GetProtocolVersion() const {
    return ReadNode(KLinProtocolVersion::kUnknown, &GetProtocolVersionOf);
}

const TarnLib::ILINBus* KIUTSettingsBase::GetLINBus() const {
    return GetLinBusForChannel(GetLINChannel());
}

boost::shared_ptr<INodeCapabilityFileDatabaseAccessor> KIUTSettingsBase::CreateNodeCapabilityFileDatabaseAccessor()
    const {
    const auto pName = GetNodeCapabilityFileName();
    if (!HOST_CHECK_AS(pName != nullptr, "mpNodeCapabilityFileName != nullptr")) {
        return {};
    }
    return SlaveConformanceTester::CreateNodeCapabilityFileDatabaseAccessor(*pName);
}

bool KIUTSettingsBase::CanChangeISO17987TestSpecificationUsage() const {
    const LINBaseProtocolVersion version = GetDatabaseProtocolVersion();
    return version == LINBaseProtocolVersion::k2_1 || version == LINBaseProtocolVersion::k2_2;
}

void KIUTSettingsBase::AcceptChanges() {
    UpdateNodeCapabilityFileTime();
    ClearChangedValues();
}

const ILINSlaveNode* KIUTSettingsBase::FindNamesakeInNetwork() const {
    return IsNodeCapabilityFileUsed()
               ? KNodeDatabaseEntryAccessor(GetSlaveNodeName(), GetLINChannel(), nullptr).GetNode()
               : nullptr;
}

KLinProtocolVersion GetProtocolVersionOf(const ILINSlaveNode& node) {
    const std::string& text = node.GetProtocolVersionString();
    return GetLinProtocolVersionFromString(text.empty() ? nullptr : text.c_str());
}

}  // namespace SlaveConformanceTester
