#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "host/setup/ChipLINConfiguration.h"
#include "host/setup/ConfigurationEvents.h"
#include "host/setup/SimulationSetup.h"
#include "lin/master/LinIMConfigDialog.h"
#include "lin/master/LinIMSchedtableMgr.h"

class KImLinConfiguration;

/// The form of the block's box.
enum class KImLinGrmn : std::int32_t { kSmall = 0, kLarge = 1 };

enum class KImLinRuntimeMode : std::int32_t { kAnalysis = 0, kRealTime = 1 };

/// The state of an interactive master apart from its box: its settings, its schedule tables, and what it knows of its
/// channel's master.
class KImLinData final : public KPersistentBase,
                         public KAppChannelConfigurationEventSink,
                         public KChipLINCfgChangesSink {
public:
    using KViewUpdateType = KImLinViewUpdate;

    /// What has to hold for the block to control the scheduler.
    struct KSchedulerConditions {
        explicit operator bool() const { return mIsMasterMode && mIsScheduleOk && mIsMasterSimulated; }

        bool mIsMasterMode;
        bool mIsScheduleOk;
        bool mIsMasterSimulated;
    };

    KImLinData();

    /// A copy shares nothing and has no block; without one, the data follows no changes. An assignment keeps the
    /// block and the window.
    KImLinData(const KImLinData& other);
    KImLinData& operator=(const KImLinData& other);
    ~KImLinData() override;

    KImLinConfiguration* GetBlock() const { return mpBlock; }
    void SetBlock(KImLinConfiguration* pBlock) { mpBlock = pBlock; }

    KLinIMSchedtableMgr& GetSchedtableMgr() { return mSchedtableMgr; }
    KLinIMConfigDialog& GetConfigDialog() { return mConfigDialog; }
    const KLinIMConfigDialog& GetConfigDialog() const { return mConfigDialog; }
    void UpdateView(KViewUpdateType type) const { mConfigDialog.UpdateView(type); }

    // Settings

    KImLinGrmn GetGrmn() const { return mState.mGrmn; }
    void SetGrmn(KImLinGrmn grmn) { mState.mGrmn = grmn; }
    KImLinRuntimeMode GetRuntimeMode() const { return mState.mRuntimeMode; }
    void SetRuntimeMode(KImLinRuntimeMode mode) { mState.mRuntimeMode = mode; }
    bool GetShouldStartWithStoppedScheduler() const { return mState.mStartsStopped; }
    void SetShouldStartWithStoppedScheduler(bool startsStopped) { mState.mStartsStopped = startsStopped; }

    /// Set from reading a block whose window was open until the channels are in place. Meanwhile the tables don't
    /// follow the database.
    bool IsDoOpen() const { return mState.mDoOpen; }

    // The channel

    ISSCollection<ISSBus> GetBuses() const;
    ISSBus* GetAttachedBus() const;

    /// That of the bus, or in the analysis edition that of the simulated node. All empty where there is none.
    KAppChannel GetAppChannel(std::string* pDatabaseName = nullptr) const;
    KChannel GetChannel() const { return GetAppChannel().mChannel; }

    static bool IsChannelAllowedForMeasurement(KAppChannel channel);
    bool IsChannelAllowedForMeasurement() const { return IsChannelAllowedForMeasurement(GetAppChannel()); }

    bool RTIsInSleepMode() const;

    // Its master

    std::string GetLDFMasterNodeName() const { return mState.mLdfMasterName; }
    std::string GetCurrentMasterNodeName() const { return mState.mCurrentMasterName; }
    bool IsMasterNodeSimulated() const { return mState.mIsMasterSimulated; }
    bool IsMeasurementRunning() const { return mState.mIsMeasurementRunning; }
    bool IsChannelMasterMode() const;

    /// Always true outside a measurement.
    bool IsLDFMasterCurrentMaster() const;

    /// Asks the configuration anew.
    KSchedulerConditions IsRTSchedulerAllowed();

    // Notifications

    void UpdateChannelConfiguration();
    void OnChipLINCfgChange() override { UpdateChannelConfiguration(); }
    bool OnAppChannelConfigurationChanged(std::string& objection) override;
    void OnMasterNodeHasChanged();
    void OnChannelMasterModeHasChanged(bool isMasterMode);
    void OnSchedModeChange(std::int32_t table);
    void OnSchedulerRunStateChanged(bool isRunning);
    void OnMeasurementStart();
    void OnMeasurementStop();

    // The stored forms

    int GetSerializationVersion() const override { return kVersionWithStoppedStart; }
    KBool WriteObject() const override;
    void ReadFields(int version);

    void WriteTextForm(std::ostream& stream, KFileVersion version) const;
    friend std::ostream& operator<<(std::ostream& stream, const KImLinData& data);
    friend std::istream& operator>>(std::istream& stream, KImLinData& data);

private:
    static constexpr int kVersionWithStoppedStart = 2;

    struct KState {
        KImLinGrmn mGrmn = KImLinGrmn::kSmall;
        KImLinRuntimeMode mRuntimeMode = KImLinRuntimeMode::kAnalysis;
        bool mDoOpen = false;
        bool mStartsStopped = false;
        std::string mLdfMasterName;
        std::string mCurrentMasterName;
        bool mIsMasterSimulated = false;
        bool mIsConfiguredMasterMode = false;
        bool mIsMeasuredMasterMode = false;
        bool mIsMeasurementRunning = false;
    };

    /// The block steps back while another node is the master, or the channel is none.
    void EvaluateBlock() const;

    KState mState;
    KLinIMSchedtableMgr mSchedtableMgr{this};
    KLinIMConfigDialog mConfigDialog{*this};
    KImLinConfiguration* mpBlock = nullptr;
    KChipLINConfiguration* mpChipConfiguration = nullptr;
};
