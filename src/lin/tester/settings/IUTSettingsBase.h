#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "host/database/Node.h"
#include "lin/tester/settings/IProtocolIUTSettings.h"
#include "lin/tester/settings/NodeDatabaseEntryAccessor.h"
#include "lin/tester/settings/SharedValue.h"

namespace SlaveConformanceTester {

/// A node without a protocol text counts as LIN 2.2.
KLinProtocolVersion GetProtocolVersionOf(const TarnLib::ILINSlaveNode& node);

/// Where the slave is to be found.
struct KIUTDatabaseSettings {
    KChannel mChannel = kNoChannel;
    KSharedValue<KBasedFileName> mpNodeCapabilityFileName;  ///< Empty for the channel's LIN description.
    std::string mSlaveNodeName;
    std::int64_t mNodeCapabilityFileTime = 0;
};

class KIUTSettingsBase : public virtual IIUTSettings {
public:
    KIUTSettingsBase(const TarnLib::ILINSlaveNode& node, const ISSBus& bus);

    bool IsNodeCapabilityFileUsed() const override { return GetNodeCapabilityFileName() != nullptr; }
    void SetNodeCapabilityFileName(const KBasedFileName& name) override;
    boost::shared_ptr<KBasedFileName> GetNodeCapabilityFileName() const override;
    bool HasNodeCapabilityFileChanged() const override;
    void UpdateNodeCapabilityFileTime() override;
    void RemoveNodeCapabilityFile() override { mDatabase.mpNodeCapabilityFileName.Reset(); }

    bool IsSlaveNode(const TarnLib::ILINSlaveNode* pDatabaseNode) const override;
    const std::string& GetSlaveNodeName() const override { return mDatabase.mSlaveNodeName; }
    std::string GetProtocolVersionString() const override;
    TarnLib::LINBaseProtocolVersion GetDatabaseProtocolVersion() const override;
    KLinProtocolVersion GetProtocolVersion() const override;
    const TarnLib::ILINBus* GetLINBus() const override;
    boost::shared_ptr<INodeCapabilityFileDatabaseAccessor> CreateNodeCapabilityFileDatabaseAccessor() const override;
    KChannel GetLINChannel() const override { return mDatabase.mChannel; }
    void SetLINChannel(KChannel channel) override { mDatabase.mChannel = channel; }

    bool GetSendsWakeUpSequences() const override { return mSendsWakeUpSequences; }
    void SetSendsWakeUpSequences(bool sends) override { mSendsWakeUpSequences = sends; }
    bool GetUsesInterbyteSpaces() const override { return mUsesInterbyteSpaces; }
    void SetUsesInterbyteSpaces(bool uses) override { mUsesInterbyteSpaces = uses; }

    bool UsesISO17987TestSpecification() const override { return false; }
    bool CanChangeISO17987TestSpecificationUsage() const override;
    void SetUseISO17987TestSpecification(bool /*isUsed*/) override {}

    KTesterSettingsType GetTesterSettingsType() const override { return KTesterSettingsType::kStandardTesterSettings; }
    void AcceptChanges() override;

protected:
    virtual void MarkValueChanged(KIUTValueId value) { mChangedValues.insert(value); }
    void ClearChangedValues() { mChangedValues.clear(); }
    virtual bool IsValueChanged(KIUTValueId value) const { return mChangedValues.contains(value); }

    /// Looks the node up anew and returns what `read` makes of it; `notFound` if it is not there.
    template <typename T, typename Read>
    T ReadNode(T notFound, const Read& read) const {
        const KNodeDatabaseEntryAccessor entry(GetSlaveNodeName(), GetLINChannel(), GetNodeCapabilityFileName().get());
        return entry.GetNode() != nullptr ? T(std::invoke(read, *entry.GetNode())) : std::move(notFound);
    }

    /// While a node capability file is used: the slave of the same name in the channel's LIN description, which knows
    /// its place in this very network. Null otherwise.
    const TarnLib::ILINSlaveNode* FindNamesakeInNetwork() const;

private:
    bool mSendsWakeUpSequences = true;
    bool mUsesInterbyteSpaces = true;
    KIUTDatabaseSettings mDatabase;
    std::set<KIUTValueId> mChangedValues;
};

}  // namespace SlaveConformanceTester
