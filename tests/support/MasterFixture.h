#pragma once

#include <string>
#include <utility>

#include "host/windows/FrameWindow.h"
#include "lin/master/ImLinConfiguration.h"
#include "support/NetworkFixture.h"
#include "support/WindowDriver.h"

// The schedule tables of door.ldf. The first has four unconditional slots, an event-triggered and a sporadic one.
inline constexpr int kNormalTable = 0;
inline constexpr int kCollisionTable = 1;
inline constexpr int kConfigurationTable = 2;
inline constexpr int kDiagnosticsTable = 3;
inline constexpr int kEventSlot = 4;
inline constexpr int kSporadicSlot = 5;

/// What DescribeStates gives for them at first.
inline constexpr std::string_view kFreshDoorStates = "0:000000 1:00 1:00000000 1:00";

/// A host with door.ldf on channel 1, for interactive masters.
class KMasterFixture : public KNetworkFixture {
protected:
    explicit KMasterFixture(bool isAnalysisEdition = false);

    /// Puts a new, active block on the channel's bus.
    static KImLinConfiguration& AddBlock(KChannel channel = 1);

    static KLinIMTable& Table(KImLinConfiguration& block, int table);
    static KLinIMEntry& Slot(KImLinConfiguration& block, int table, int slot);

    /// A word for each table: its state, a colon and the states of its slots. "+" follows what is expanded.
    static std::string DescribeStates(KImLinData& data);

    /// Takes the node that plays the database's master off channel 1.
    static void RemoveMasterNode();
};

/// Runs its steps once, as soon as the window system waits for the user.
class KWaitingUser final : public KBoxWindow {
public:
    explicit KWaitingUser(KWindowDriver::KSteps steps) : mSteps(std::move(steps)) {
        Create();
        SetTimer(KTimerId{1}, std::chrono::milliseconds{0});
    }

private:
    void OnTimer(KTimerId id) override {
        KillTimer(id);
        mSteps();
    }

    KWindowDriver::KSteps mSteps;
};
