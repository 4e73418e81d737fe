#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/measurement/MeasurementEvents.h"
#include "host/measurement/RTStub.h"
#include "host/setup/block/Collection.h"
#include "host/setup/block/ConfigurationBox.h"
#include "host/setup/block/GenericConfiguration.h"
#include "lin/master/ImLinData.h"
#include "lin/master/LinBlockItem.h"

class KLinIMConfigFrame;

/// The interactive master's block: on one LIN bus, it lets the user drive the scheduler of the bus's channel.
class KImLinConfiguration final : public KMigratedGenericConfiguration<KImLinData>,
                                  public KLinBlockItem,
                                  public KCollection<KImLinConfiguration>,
                                  public IConfigurationBoxClient,
                                  public IGUIControlFactory,
                                  public KConfigurationEvents,
                                  public KMeasurementEvents {
public:
    enum class KMode : std::int32_t { kInactive = 0, kSchedulerStopped = 1, kSchedulerRunning = 2, kRefused = 3 };

    /// How a frame of a sporadic slot is to be sent. The real-time side knows only kSendOnce.
    enum class KFrameAction : std::int32_t { kSendAlways = 0, kSendOnce = 1 };

    KImLinConfiguration();
    KImLinConfiguration(KPersistentConstructor, int version);
    ~KImLinConfiguration() override;

    // Settings

    KImLinGrmn GetGrmn() const { return GetData().GetGrmn(); }
    void SetGrmn(KImLinGrmn grmn);
    KImLinRuntimeMode GetRuntimeMode() const { return GetData().GetRuntimeMode(); }
    void SetRuntimeMode(KImLinRuntimeMode mode);
    void SetNodeMode(KNodeMode mode) override;
    bool IsBlockActive() const;
    KChannel GetChannel() const { return GetData().GetChannel(); }
    const KImLinAPIFilter& GetAPIFilter() const { return GetData().GetConfigDialog().GetAPIFilter(); }

    // The run mode

    bool IsRuntimeInactive() const { return mRunMode == KMode::kInactive; }
    bool IsSchedulerStopped() const { return mRunMode == KMode::kSchedulerStopped; }
    bool IsSchedulerRunning() const { return mRunMode == KMode::kSchedulerRunning; }
    bool IsRunningFail() const { return mRunMode == KMode::kRefused; }
    bool IsRunningOk() const { return IsSchedulerStopped() || IsSchedulerRunning(); }

    void SetRunMode(KMode mode);

    /// Gives up the control of the scheduler until Restore.
    void Deactivate();
    void Restore();

    // Commands to the scheduler. All but PerformWakeup are dropped unless IsRunningOk.

    void SchedulerModeChange(std::int32_t table) const;
    void SchedulerModifyEntry(std::int32_t table, std::int32_t slot, KRTSlotAction action) const;

    /// SchedulerModifyEntry with the action that brings the slot into its state.
    void SendSlotState(const KLinIMTable& table, const KLinIMEntry& slot) const;

    /// kRTNoTable for none.
    void SetTableToExecOnWakeup(std::int32_t table);

    void PerformSendTableOnce(std::int32_t table) const;

    /// The real-time side finds the frame by its identifier alone.
    void PerformSporadicEntryModify(KFrameAction action, std::uint8_t frameId) const;

    void PerformSleepCommand() const;
    void PerformWakeup() const;
    void StartScheduler();
    void StopScheduler();

    /// The first is for the start of a measurement, the second for one that runs.
    void RegisterAPIFilter(const KImLinAPIFilter& filter) const;
    void UpdateAPIFilter(const KImLinAPIFilter& filter) const;

    // What happens on the bus

    void NotifyModeChange(std::int32_t table) { GetData().OnSchedModeChange(table); }
    void NotifySleepModeEvent() const { GetData().UpdateView(KImLinViewUpdate::kSleep); }
    void NotifyWakeUpEvent() const { GetData().UpdateView(KImLinViewUpdate::kWakeup); }
    void EndMeasurement();

    // The measurement's phases

    bool RegisterRT(bool explain) override;
    bool RegisterAnlyzNodeToRT(bool explain) override;
    void OnMeasurementInit() override;
    void OnMeasurementStart() override;
    void OnMeasurementStop() override;

    // As an item of the setup

    int GetClassId() const { return kClassId; }
    KBusType GetBusSystemType() const { return KBusType::kLin; }
    KSSItemType GetType() const override { return KSSItemType::kLinInteractiveMaster; }
    std::string GetName() const override;
    void SetName(const std::string& name) override;
    bool GetInsertable(const ISSBus& bus) const override;
    HRESULT SetActive(ISSBus& bus, bool isActive) override;
    HRESULT Attach(ISSBus& bus) override;
    HRESULT Detach(ISSBus& bus) override;
    KCMCommandList GetCommands() override;
    HRESULT CmConfigure() override;
    HRESULT CmActivate() override;

    void OnAttachChannel() override { GetData().UpdateView(KImLinViewUpdate::kChannelChanged); }
    void OnDetachChannel() override { GetData().UpdateView(KImLinViewUpdate::kChannelChanged); }
    void OnAttachItem(ISSBusItem& item) override;
    void OnDetachItem(ISSBusItem& item) override;
    void OnChange() override { GetData().OnMasterNodeHasChanged(); }
    void OnConfigurationOpened() override;

    // As a box of the setup

    int GetGeneralBoxSizeX() const override;
    int GetGeneralBoxSizeY() const override;
    bool GetGeneralBoxLine1Active() const override { return IsSmall(); }
    bool GetGeneralBoxLine2Active() const override { return IsSmall(); }
    std::string GetGeneralBoxText1() const override;
    std::optional<KBoxMenuItem> GetNextMenuItem() override { return TakeMenuItem(); }
    void RewindMenuItems() override { RewindMenu(); }

    // The window

    KConfigurationBox& GetConfigurationBox() { return mBox; }
    bool UserMsg0() override { return Succeeded(mBox.Open()); }
    void AddToBoxManager() override { mBox.SetManaged(true); }
    void RemoveFromBoxManager() override { mBox.SetManaged(false); }

    /// With `isTogglePending` the title shows the activation that the block is about to get.
    void UpdateWindowTitle(bool isTogglePending);

    int GetBoxID() const override { return kBoxId; }
    int GetIcon() const override { return kIconId; }
    std::string GetWindowTitle() const override;
    IGUIControlFactory& GetControlFactory() override { return *this; }
    void ShowHelpForBlock(std::optional<KHelpId> context) const override;
    bool IsWindowEnabled() const override;
    bool IsWindowTypeEnabled(KWindowType type) const override;
    KWindowType GetLegacyWindowType(KWindowType type) const override;
    std::optional<KWindowPlacement> GetInitialPlacement() const override;
    bool GetInitialState() const override;
    KWindowType GetInitialWindowType() const override;
    HRESULT CreateControl(KWindow& parent) override;
    void DestroyControl() override;

    // The stored forms

    int GetSerializationVersion() const override { return kVersionWithAnnouncedItemData; }
    KBool WriteObject() const override;
    void InitializeObject() override { GetData().UpdateChannelConfiguration(); }

private:
    static constexpr int kClassId = 42;
    static constexpr int kBoxId = 1037;
    static constexpr int kIconId = 10500;
    static constexpr int kVersionWithAnnouncedItemData = 3;

    bool IsSmall() const { return GetGrmn() == KImLinGrmn::kSmall; }
    void UpdateCollection();

    bool TakesPartInMeasurement() const;
    void PrepareForMeasurementStart();
    void Init(KChannel channel, const KImLinData::KSchedulerConditions& conditions);
    void CopyTablesToRT(const KLinIMSchedtableMgr& manager);
    void CopySlotToRT(const KLinIMTable& table, const KLinIMEntry& slot) const;

    KBool WriteOldForm(KFileVersion version) const override;
    void ReadBlock(int version);
    void ReadTextFormFields();
    void ReadObjectFormFields();

    std::string mName;  ///< Empty for the default name.
    KMode mRunMode = KMode::kInactive;
    KMode mSavedRunMode = KMode::kInactive;
    std::int32_t mWakeupTable = kRTNoTable;
    bool mWasAttached = false;
    KConfigurationBox mBox{*this};
    std::unique_ptr<KLinIMConfigFrame> mpFrame;
};
