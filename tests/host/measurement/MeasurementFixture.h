/*
 * Records what a measurement does as lines of text, so that a test can compare the whole course of
 * events with one expected list. Events, nodes and the fixture append to a log that they hold by
 * reference or own, so the order of the lines is the order of the calls. A log has to outlive the
 * events and nodes that write into it.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "host/measurement/DeferredCalls.h"
#include "host/measurement/Measurement.h"
#include "host/measurement/MeasurementEvents.h"
#include "host/measurement/RuntimeHook.h"
#include "host/measurement/Timers.h"
#include "support/ModuleFixture.h"

using KLog = std::vector<std::string>;

class KLoggedEvent : public KGeneralEvent {
public:
    KLoggedEvent(KLog& log, KEventType type, std::int64_t time)
        : KGeneralEvent(&mRecord, nullptr), mLog(log), mRecord(type) {
        // The base constructor gets the address of mRecord before that member is constructed, so
        // the time is set here, once the record exists.
        SetMsgTimeNS(time);
    }

    bool PreAnlyzDispatch(int mode) override {
        mLog.push_back(fmt::format("pre {}", mode));
        // An event goes on to the nodes after this false: the tests find the nodes' lines between
        // "pre" and "post".
        return false;
    }
    void PostAnlyzDispatch(int mode) override { mLog.push_back(fmt::format("post {}", mode)); }

private:
    KLog& mLog;
    KIGeneralEvent mRecord;
};

/// Takes all types, or only the one that it is given.
class KLoggedNode : public KRNTransferbox {
public:
    KLoggedNode(KLog& log, std::string name, KEventType type = KEventType::kNone)
        : KRNTransferbox(0, std::move(name)), mLog(log), mType(type) {}

    void RegisterInBypassMatrix() override {
        mType == KEventType::kNone ? KRuntimeNode::RegisterInBypassMatrix()
                                   : KRuntimeNode::RegisterInBypassMatrix(mType);
    }
    void DoInitMeasurement() override { mLog.push_back(GetName() + " init"); }
    void DoEndMeasurement() override { mLog.push_back(GetName() + " end"); }
    bool MainDispatcher(KGeneralEvent& event) override {
        mLog.push_back(fmt::format("{} {} at {}", GetName(), static_cast<int>(event.GetType()), event.GetMsgTimeNS()));
        // Comes after the log line, so a node's entry precedes those of the nodes behind it.
        return Forward(event);
    }

private:
    KLog& mLog;
    KEventType mType;
};

/// Logs the measurement's phases, its timer and its deferred calls, each with the state of the real-time layer.
class Measurement : public KModuleFixture, public KMeasurementEvents, public IDeferredFunction, public KOnTimerData {
protected:
    void OnMeasurementInit() override { Note("init"); }
    void OnMeasurementStart() override { Note("start"); }
    void OnMeasurementStop() override { Note("stop"); }
    void Execute(const KDeferredCall&) override { Note("deferred"); }
    void Note(std::string_view what) {
        mLog.push_back(fmt::format("{} in state {}", what, static_cast<int>(gIsRTRunning.load())));
    }

    // Declared before the chain and thus destroyed after it, since nodes in the chain refer to
    // this log.
    KLog mLog;
    KNodeChain mChain;
    KAnTimer mTimer{[](KOnTimerData& data) { static_cast<Measurement&>(data).mLog.emplace_back("timer"); }, *this,
                    kPreRamificationBranch};
};
