#pragma once

#include <cstdint>
#include <string>

#include <boost/shared_ptr.hpp>

#include "host/base/BasedFileName.h"
#include "host/base/LinTypes.h"
#include "host/base/Types.h"
#include "lin/channel/LinProtocol.h"
#include "lin/tester/settings/INodeCapabilityFileDatabaseAccessor.h"
#include "lin/tester/settings/ITesterSettings.h"

class ISSBus;

namespace TarnLib {
class ILINSlaveNode;
}

namespace SlaveConformanceTester {

/// The kind of settings that a slave gets. Neither the database nor the protocol texts count the versions this way.
enum class KIUTSettingsVersion : std::int32_t {
    kInvalidIUTSettingsVersion,
    kJ2602IUTSettingsVersion,
    kLin22IUTSettingsVersion,
    kLin21IUTSettingsVersion,
    kLin20IUTSettingsVersion,
    kLin13IUTSettingsVersion,
    kISO17987IUTSettingsVersion,
};

/// The slave under test (IUT). The settings know it by name and channel only: each value from the database is looked up
/// when it is asked for, in the node capability file if one is set and else in the channel's LIN description, and is
/// neutral while the node is not there. A dynamic cast to one of the interfaces in IProtocolIUTSettings.h gives the
/// values of its protocol.
class IIUTSettings {
public:
    /// Whether there is a test catalogue for the node's protocol.
    static bool CanIUTSettingsBeCreatedForSlaveNode(const TarnLib::ILINSlaveNode* pNodeToCreateIUTSettingsFor,
                                                    const ISSBus* pSimSetupBusOfSlave);

    /// Empty for a node that can't be tested.
    static boost::shared_ptr<IIUTSettings> CreateIUTSettings(const TarnLib::ILINSlaveNode* pSlaveNodeUnderTest,
                                                             const ISSBus* pSimSetupBusOfSlave);

    /// For the first slave of the bus's LIN description that can be tested; empty if there is none.
    static boost::shared_ptr<IIUTSettings> CreateDefaultIUTSettings(const ISSBus* pSimSetupBus);

    virtual boost::shared_ptr<IIUTSettings> Clone() const = 0;

    virtual bool IsNodeCapabilityFileUsed() const = 0;
    virtual void SetNodeCapabilityFileName(const KBasedFileName& name) = 0;

    /// Empty while none is used.
    virtual boost::shared_ptr<KBasedFileName> GetNodeCapabilityFileName() const = 0;

    /// Since another name was set or the time updated.
    virtual bool HasNodeCapabilityFileChanged() const = 0;
    virtual void UpdateNodeCapabilityFileTime() = 0;
    virtual void RemoveNodeCapabilityFile() = 0;

    /// Compares addresses, so a node of a capability file matches only while that file is held open.
    virtual bool IsSlaveNode(const TarnLib::ILINSlaveNode* pDatabaseNode) const = 0;
    virtual const std::string& GetSlaveNodeName() const = 0;

    virtual std::string GetProtocolVersionString() const = 0;
    virtual TarnLib::LINBaseProtocolVersion GetDatabaseProtocolVersion() const = 0;
    virtual KLinProtocolVersion GetProtocolVersion() const = 0;

    /// The channel's LIN description, also while a node capability file is used. May be null.
    virtual const TarnLib::ILINBus* GetLINBus() const = 0;

    /// Only while a node capability file is used; empty otherwise.
    virtual boost::shared_ptr<INodeCapabilityFileDatabaseAccessor> CreateNodeCapabilityFileDatabaseAccessor() const = 0;

    virtual KChannel GetLINChannel() const = 0;
    virtual void SetLINChannel(KChannel channel) = 0;

    virtual bool GetSendsWakeUpSequences() const = 0;
    virtual void SetSendsWakeUpSequences(bool sends) = 0;
    virtual bool GetUsesInterbyteSpaces() const = 0;
    virtual void SetUsesInterbyteSpaces(bool uses) = 0;

    /// Only LIN 2.1 and 2.2 slaves have the choice; the others ignore the setter.
    virtual bool UsesISO17987TestSpecification() const = 0;
    virtual bool CanChangeISO17987TestSpecificationUsage() const = 0;
    virtual void SetUseISO17987TestSpecification(bool isUsed) = 0;

    /// The type of tester settings that goes with this slave.
    virtual KTesterSettingsType GetTesterSettingsType() const = 0;

    /// Takes the node capability file and all values as they are now for unchanged.
    virtual void AcceptChanges() = 0;

    virtual ~IIUTSettings() = default;

private:
    static KIUTSettingsVersion GetIUTSettingsVersionForSlaveNode(const TarnLib::ILINSlaveNode& slaveNode);
};

}  // namespace SlaveConformanceTester
