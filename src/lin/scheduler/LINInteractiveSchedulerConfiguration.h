#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/setup/LINMasterNode.h"
#include "host/setup/block/Collection.h"
#include "host/setup/block/GenericConfiguration.h"
#include "lin/master/LinBlockItem.h"
#include "lin/scheduler/ChangeSignal.h"
#include "lin/scheduler/LINInteractiveSchedulerData.h"
#include "lin/scheduler/LINInteractiveSchedulerNETComponentWrapper.h"

enum class KLINInteractiveSchedulerRuntimeMode : std::int32_t { kAnalysis = 0, kRealTime = 1 };

/// The interactive scheduler as a block of the setup. The schedule player and its window are a managed component;
/// the block is the shell that the host sees, and tells the component about its bus. For the main thread only.
class KLINInteractiveSchedulerConfiguration final : public KMigratedGenericConfiguration<KLINInteractiveSchedulerData>,
                                                    public KCollection<KLINInteractiveSchedulerConfiguration>,
                                                    public KLinBlockItem,
                                                    public HalvNet::ILINInteractiveSchedulerNativeConfiguration,
                                                    public ILINMasterNode {
public:
    KLINInteractiveSchedulerConfiguration();
    KLINInteractiveSchedulerConfiguration(KPersistentConstructor, int version);
    ~KLINInteractiveSchedulerConfiguration() override;

    /// Only a block with the large box is in the collection.
    void SetGrmn(KLINInteractiveSchedulerGrmn grmn);
    KLINInteractiveSchedulerGrmn GetGrmn() const { return GetData().GetGrmn(); }

    /// Null for a block without one.
    const KNETStandaloneComponent* GetComponent() const { return mComponent.GetComponent(); }

    // The box

    int GetGeneralBoxSizeX() const override;
    int GetGeneralBoxSizeY() const override;
    bool GetGeneralBoxLine1Active() const override { return HasSmallBox(); }
    bool GetGeneralBoxLine2Active() const override { return HasSmallBox(); }
    std::string GetGeneralBoxText1() const override;
    std::string GetShortBoxText() const override { return kShortName; }
    bool CanCutOrCopy() const override { return true; }
    std::optional<KBoxMenuItem> GetNextMenuItem() override { return TakeMenuItem(); }
    void RewindMenuItems() override { RewindMenu(); }
    bool UserMsg0() override;
    void AddToBoxManager() override;
    void RemoveFromBoxManager() override;

    // What an editor of the setup may do with the box. The areas and the attribute are the host's codes.

    static bool IsAllowedInsertionArea(int area);
    static int GetRegCanalAttribute();
    static bool QueryCommentAllowed() { return true; }
    static bool QueryDeleteAllowed() { return true; }
    static bool QueryDeactivateAllowed() { return true; }

    /// Returns the state that holds afterwards: the block can't be locked.
    static bool SetConfigurable(bool /*isConfigurable*/) { return true; }

    bool PerformDefaultAction() { return UserMsg0(); }

    // The item on a bus

    KSSItemType GetType() const override { return KSSItemType::kLinInteractiveScheduler; }
    std::string GetName() const override { return mName; }

    /// Ignores an empty one.
    void SetName(const std::string& name) override;

    KCMCommandList GetCommands() override { return SetUpCommands({.mIsDefault = true}); }
    HRESULT CmConfigure() override;
    HRESULT CmActivate() override;

    bool GetInsertable(const ISSBus& bus) const override;
    HRESULT Attach(ISSBus& bus) override;
    HRESULT Detach(ISSBus& bus) override;

    /// Whether it is the block's bus, and switched on.
    bool IsActivatable(const ISSBus& bus) const { return &bus == mpAttachedBus && bus.GetActive(); }
    bool GetActive(const ISSBus& bus) const override;
    HRESULT SetActive(ISSBus& bus, bool isActive) override;

    void OnAttachItem(ISSBusItem& item) override;
    void OnDetachItem(ISSBusItem& item) override;
    void OnChange() override {}

    // The stored form. The files of the releases 5.0 to 7.1 can't hold the block.

    KBool WriteObject() const override;

    // The run-time side

    void SetRuntimeMode(KLINInteractiveSchedulerRuntimeMode mode);
    KLINInteractiveSchedulerRuntimeMode GetRuntimeMode() const { return mRuntimeMode; }
    void SetNodeMode(KNodeMode mode) override;

    /// In either of the two active node modes, whatever the state of the bus.
    bool IsBlockActive() const;

    KChannel GetMasterSimulationChannel() const { return mMasterSimulationChannel; }
    std::optional<std::string> GetHint() const override;
    void UpdateWindowTitle();

    /// Finds out whether the scheduler is the analysis edition's simulated node.
    void NotifySimulatedLINNodeHasChanged();

    void InitializeObject() override;
    bool RegisterRT(bool explain) override;
    bool RegisterAnlyzNodeToRT(bool explain) override;

    // For the managed component

    std::string GetAssignedSimulationNetworkName() const override;
    std::string GetAssignedDatabasePath() const override;
    bool GetIsSelectedQuillonSimulationNode() const override { return mIsSelected; }
    std::uint32_t GetRuntimeNodeClientIndex() const override { return mClientIndex; }
    boost::signals2::connection RegisterAssignedNetworkChangedHandler(KHandler handler) override;
    boost::signals2::connection RegisterIsSelectedQuillonSimulationNodeChangedHandler(KHandler handler) override;
    void SetTaslCommandFilters(bool first, bool second) override;
    void SetMasterSimulationChannel(KChannel channel) override;

    // The master of its bus

    std::uint32_t GetClientIndex() const override { return mClientIndex; }
    bool IsLinMaster() const override { return mIsLinMaster; }
    void SetLinMaster(bool isMaster) override;

private:
    static constexpr const char* kShortName = "LIN ISC";

    bool HasSmallBox() const { return GetGrmn() == KLINInteractiveSchedulerGrmn::kSmallBox; }
    void UpdateCollection();
    void SetUpAsNewBlock();
    void ReadFields();

    /// Always in the simulation edition; in the analysis edition only while it is the simulated node.
    bool MaySimulate() const;

    void InitializeRuntimeNode();
    void InitializeTASLCommandFilters() const;

    /// All LIN channels in the analysis edition, else the one of the block's bus.
    std::vector<KChannel> GetFilteredChannels() const;

    /// kNoChannel unless the bus has exactly one.
    KChannel GetChannelOfAssignedBus() const;

    KLINInteractiveSchedulerRuntimeMode mRuntimeMode = KLINInteractiveSchedulerRuntimeMode::kAnalysis;
    std::string mName = kShortName;
    KLINInteractiveSchedulerNETComponentWrapper mComponent;
    RTCommunicator mCommunicator{KInteractiveGeneratorType::kLinScheduler};
    ISSBus* mpAttachedBus = nullptr;
    KChangeSignal mAssignedNetworkChanged;
    bool mIsSelected = false;
    KChangeSignal mIsSelectedChanged;
    bool mFirstCommandFilter = true;
    bool mSecondCommandFilter = true;
    bool mIsLinMaster = false;
    std::uint32_t mClientIndex = 0;
    KChannel mMasterSimulationChannel = kNoChannel;
};
