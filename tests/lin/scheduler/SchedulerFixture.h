/*
 * Sets up two example networks for either edition and gives tests short ways to a block, its title
 * and the state of its component. The template argument sets the global edition flag before the
 * networks are loaded, and InsertBlock uses it to decide whether a block gets a bus.
 */
#pragma once

#include <memory>
#include <string>

#include "host/base/GlobalParameters.h"
#include "host/setup/Setup.h"
#include "lin/scheduler/LINInteractiveSchedulerConfiguration.h"
#include "lin/scheduler/LINInteractiveSchedulerInstanceManager.h"
#include "support/NetworkFixture.h"

using KScheduler = KLINInteractiveSchedulerConfiguration;
using KSchedulers = KLINInteractiveSchedulerInstanceManager;
using KGrmn = KLINInteractiveSchedulerGrmn;
using KRuntimeMode = KLINInteractiveSchedulerRuntimeMode;
using KNodeMode = KConfigurationRoot::KNodeMode;

// Tests list this text in KExpectedChecks, so it has to match the condition of the check that
// fails.
inline constexpr const char* kNoComponent = "mpManagedComponentWrapper != nullptr";

/// The door's network on channel 1 and the wiper's on channel 2.
template <bool isAnalysisEdition>
class KSchedulerFixture : public KNetworkFixture {
protected:
    KSchedulerFixture() {
        gApplicationIsQuillon = isAnalysisEdition;
        LoadExample("door.ldf", 1);
        LoadExample("wiper.ldf", 2);
    }

    /// An active block in the setup, on the channel's bus if the edition has buses.
    static KScheduler& InsertBlock(KChannel channel = 1) {
        auto pBlock = std::make_unique<KScheduler>();
        pBlock->SetRuntimeMode(KRuntimeMode::kRealTime);
        // The setup takes ownership, so the reference holds only while the block stays there.
        return KSetup::Instance().Insert(std::move(pBlock), isAnalysisEdition ? nullptr : &SetupBus(channel));
    }

    static std::string Title(const KScheduler& block) { return block.GetComponent()->GetBox().GetTitle(); }

    static auto ComponentState(const KScheduler& block) {
        return HalvNet::KLINInteractiveScheduler::Instance().GetState(block.GetComponent()->GetId());
    }
};
