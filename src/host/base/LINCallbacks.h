#pragma once

#include <memory>
#include <optional>
#include <string>

#include <boost/shared_ptr.hpp>

#include "host/base/Types.h"

class ILINInteractiveSchedulerInstanceManager;
class IConfigEventFactory;
class ILinProtocolVersionManager;
class KConfigBusEvent;
class KGeneralEvent;
class KILinDbAbstraction;
class KNodeConfDlg;
class KProgrammedNode;
struct KDatabaseNodeItem;
struct KIdRangeItem;
struct KLinSubIdentifier;
enum class KEventType : std::uint16_t;

class ITraceLineEventSpecificDataExtender;

class ILinIMManager;
class ILINSleepModeObserver;
class KConfigurationRoot;
class KImLinConfiguration;
class KLINInteractiveSchedulerConfiguration;

class ILinConfTesterManager;
class ISSBus;
class KBasedFileName;

namespace SlaveConformanceTester {
class IIUTInitializationSettings;
class IIUTSettings;
class INodeCapabilityFileDatabaseAccessor;
class ITestSpecification;
}  // namespace SlaveConformanceTester

namespace TarnLib {
class ILINSlaveNode;
}

namespace HalvNet::StatisticCallbacks {
class IStatisticsManager;
}

namespace TQModules {

/// All that the host's generic code can ask of the LIN module.
class ILINCallbacks {
public:
    // Channel services
    virtual ILinProtocolVersionManager* GetProtocolVersionManager() = 0;
    virtual KILinDbAbstraction* GetDbAbstraction() = 0;

    // Configured events and filters
    /// The event has to be a LIN frame or one of its errors.
    virtual const KLinSubIdentifier& GetLinSubIdentifier(const KGeneralEvent& frameEvent) = 0;
    /// The module's one factory; it lives until the process ends.
    virtual IConfigEventFactory* GetConfigEventFactory() = 0;
    /// Whether the event is a LIN frame inside the range, in one of the item's directions.
    virtual bool IsLinMessageInIdRange(const KGeneralEvent* pEvent, const KIdRangeItem& item) = 0;
    /// Whether the event is a LIN frame of the node, in one of the item's directions.
    virtual bool IsLinMessageOfNode(const KGeneralEvent* pEvent, const KDatabaseNodeItem& item) = 0;
    /// As KConfigEvent::KIdRelation, which these two answer in.
    virtual std::int32_t GetLinMessageIdRangeRelation(const KGeneralEvent* pEvent, const KIdRangeItem& item) = 0;
    virtual std::int32_t GetLinMessageNodeRelation(const KGeneralEvent* pEvent, const KDatabaseNodeItem& item) = 0;
    /// An event of the type on the configured event's channel; null unless the type is that of a scheduler mode
    /// change or a sleep-mode event.
    virtual std::unique_ptr<KGeneralEvent> CreatePlaceholderEvent(const KConfigBusEvent& configEvent,
                                                                  KEventType type) = 0;

    // Blocks of the measurement setup
    /// Sets up the given block, or else a new one, which belongs to the caller. Null for a block of another class.
    virtual KImLinConfiguration* CreateImLinConfiguration(KConfigurationRoot* pBlock, bool isRealTime,
                                                          bool isLarge) = 0;
    /// The same for the interactive scheduler.
    virtual KLINInteractiveSchedulerConfiguration* CreateInteractiveSchedulerConfiguration(KConfigurationRoot* pBlock,
                                                                                           bool isRealTime,
                                                                                           bool isLarge) = 0;
    virtual ILINInteractiveSchedulerInstanceManager& GetInteractiveSchedulerInstanceManager() = 0;

    // The analysis edition's simulated node
    /// That node's channel. Nothing if it has none, or if the block is no interactive master.
    virtual std::optional<KAppChannel> GetSimulatedMasterAppChannel(const KConfigurationRoot* pBlock) = 0;
    /// "Network::Node" for a plain name.
    virtual std::string GetLinSimulatedNodeFullName(const std::string& nodeName) = 0;

    // The conformance tester's page
    virtual std::unique_ptr<KNodeConfDlg> CreateConfTesterCfgDlg(KProgrammedNode& node) = 0;

    // The conformance tester's settings
    virtual ILinConfTesterManager& GetConfTesterManager() = 0;
    /// Whether there is a test catalogue for the node's protocol.
    virtual bool CanIUTSettingsBeCreatedForSlaveNode(const TarnLib::ILINSlaveNode* pNode, const ISSBus* pBus) = 0;
    /// These two are empty where there is no slave that can be tested.
    virtual boost::shared_ptr<SlaveConformanceTester::IIUTSettings> CreateDefaultIUTSettings(const ISSBus* pBus) = 0;
    virtual boost::shared_ptr<SlaveConformanceTester::IIUTSettings> CreateIUTSettings(
        const TarnLib::ILINSlaveNode* pNode, const ISSBus* pBus) = 0;
    virtual boost::shared_ptr<SlaveConformanceTester::ITestSpecification> CreateTestSpecification() = 0;
    /// Reads to the end of the current object of the configuration stream. Empty if the values are not valid.
    virtual boost::shared_ptr<SlaveConformanceTester::ITestSpecification> ReadAndCreateFromPersistentData(
        int version) = 0;
    /// Empty for a type outside 0..5.
    virtual boost::shared_ptr<SlaveConformanceTester::IIUTInitializationSettings> CreateIUTInitializationSettings(
        int resetType) = 0;

    // Test-module generation
    /// False if no module was written; the write window then tells why.
    virtual bool GenerateXMLControlFile(
        boost::shared_ptr<SlaveConformanceTester::ITestSpecification> pTestSpecification) = 0;

    // Node capability files
    virtual boost::shared_ptr<SlaveConformanceTester::INodeCapabilityFileDatabaseAccessor>
    CreateNodeCapabilityFileDatabaseAccessor(const KBasedFileName& fileName) = 0;

    // Statistics
    virtual HalvNet::StatisticCallbacks::IStatisticsManager& GetStatisticsManager() = 0;

    // Sleep mode
    virtual ILINSleepModeObserver& GetSleepModeObserver() = 0;

    // Trace
    /// A new extender for one trace window. It goes back through DestroyTraceExtender.
    virtual ITraceLineEventSpecificDataExtender* CreateTraceExtender() = 0;
    /// Null is ignored.
    virtual void DestroyTraceExtender(ITraceLineEventSpecificDataExtender* pExtender) = 0;

    // Interactive master
    virtual ILinIMManager& GetIMMgr() = 0;

    // Event classification
    /// A receive error in a header, or an unexpected wake-up. All three answer false for null.
    virtual bool IsReceiveErrorEvent(const KGeneralEvent* pEvent) = 0;
    virtual bool IsGoToSleepEvent(const KGeneralEvent* pEvent) = 0;
    virtual bool IsWakeupEvent(const KGeneralEvent* pEvent) = 0;

protected:
    virtual ~ILINCallbacks() = default;
};

void SetLINCallbacks(ILINCallbacks* pCallbacks);

/// Null until the module has handed its callbacks over.
ILINCallbacks* GetLINCallbacks();

}  // namespace TQModules
