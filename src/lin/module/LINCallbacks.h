/*
 * Gathers the calls by which host code that knows only the ILINCallbacks interface reaches the LIN
 * services. Some return shared managers, some create blocks, settings or events, and others answer
 * questions about an event that the host holds. TQInitLINCallbacks hands the host one instance,
 * which is never destroyed. As the class has no data members, its own calls need no particular
 * order; any state belongs to the services behind them.
 */
#pragma once

#include "host/base/LINCallbacks.h"

/// The module as the host's generic code sees it. It keeps no state and only passes the calls on.
class KLINCallbacks final : public TQModules::ILINCallbacks {
public:
    // Channel services
    ILinProtocolVersionManager* GetProtocolVersionManager() override;
    // Points to the shared instance, which the caller must not delete.
    KILinDbAbstraction* GetDbAbstraction() override;

    // Configured events and filters
    const KLinSubIdentifier& GetLinSubIdentifier(const KGeneralEvent& frameEvent) override;
    IConfigEventFactory* GetConfigEventFactory() override;
    // A plain yes or no; GetLinMessageIdRangeRelation takes the same event and item but answers
    // with a number.
    bool IsLinMessageInIdRange(const KGeneralEvent* pEvent, const KIdRangeItem& item) override;
    bool IsLinMessageOfNode(const KGeneralEvent* pEvent, const KDatabaseNodeItem& item) override;
    std::int32_t GetLinMessageIdRangeRelation(const KGeneralEvent* pEvent, const KIdRangeItem& item) override;
    std::int32_t GetLinMessageNodeRelation(const KGeneralEvent* pEvent, const KDatabaseNodeItem& item) override;
    // The caller owns the returned event.
    std::unique_ptr<KGeneralEvent> CreatePlaceholderEvent(const KConfigBusEvent& configEvent, KEventType type) override;

    // Blocks of the measurement setup
    KImLinConfiguration* CreateImLinConfiguration(KConfigurationRoot* pBlock, bool isRealTime, bool isLarge) override;
    KLINInteractiveSchedulerConfiguration* CreateInteractiveSchedulerConfiguration(KConfigurationRoot* pBlock,
                                                                                   bool isRealTime,
                                                                                   bool isLarge) override;
    // Returned by reference, so unlike the pointers above there is no null to handle.
    ILINInteractiveSchedulerInstanceManager& GetInteractiveSchedulerInstanceManager() override;

    // The analysis edition's simulated node
    std::optional<KAppChannel> GetSimulatedMasterAppChannel(const KConfigurationRoot* pBlock) override;
    std::string GetLinSimulatedNodeFullName(const std::string& nodeName) override;

    // The conformance tester's page
    std::unique_ptr<KNodeConfDlg> CreateConfTesterCfgDlg(KProgrammedNode& node) override;

    // The conformance tester's settings
    ILinConfTesterManager& GetConfTesterManager() override;
    // Takes the same node and bus as CreateIUTSettings, so a caller can ask about the very pair
    // that it means to pass there.
    bool CanIUTSettingsBeCreatedForSlaveNode(const TarnLib::ILINSlaveNode* pNode, const ISSBus* pBus) override;
    // Needs only the bus, for callers that have no slave node to offer.
    boost::shared_ptr<SlaveConformanceTester::IIUTSettings> CreateDefaultIUTSettings(const ISSBus* pBus) override;
    boost::shared_ptr<SlaveConformanceTester::IIUTSettings> CreateIUTSettings(const TarnLib::ILINSlaveNode* pNode,
                                                                              const ISSBus* pBus) override;
    // Shared ownership: the object lives until the last holder on either side lets go of it.
    boost::shared_ptr<SlaveConformanceTester::ITestSpecification> CreateTestSpecification() override;
    boost::shared_ptr<SlaveConformanceTester::ITestSpecification> ReadAndCreateFromPersistentData(int version) override;
    boost::shared_ptr<SlaveConformanceTester::IIUTInitializationSettings> CreateIUTInitializationSettings(
        int resetType) override;

    // Test-module generation
    bool GenerateXMLControlFile(
        boost::shared_ptr<SlaveConformanceTester::ITestSpecification> pTestSpecification) override;

    // Node capability files
    boost::shared_ptr<SlaveConformanceTester::INodeCapabilityFileDatabaseAccessor>
    CreateNodeCapabilityFileDatabaseAccessor(const KBasedFileName& fileName) override;

    // Statistics
    HalvNet::StatisticCallbacks::IStatisticsManager& GetStatisticsManager() override;

    // Sleep mode
    ILINSleepModeObserver& GetSleepModeObserver() override;

    // Trace
    ITraceLineEventSpecificDataExtender* CreateTraceExtender() override;
    // Takes back what CreateTraceExtender gave out as a raw pointer, so the host does not have to
    // delete it itself.
    void DestroyTraceExtender(ITraceLineEventSpecificDataExtender* pExtender) override;

    // Interactive master
    ILinIMManager& GetIMMgr() override;

    // Event classification
    bool IsReceiveErrorEvent(const KGeneralEvent* pEvent) override;
    // Like its neighbours, it takes the generic event and leaves it unchanged.
    bool IsGoToSleepEvent(const KGeneralEvent* pEvent) override;
    bool IsWakeupEvent(const KGeneralEvent* pEvent) override;
};
