/*
 * Lets a test set gMock expectations on what is reported to the registered LIN adapter. The object
 * registers itself when built and clears the registration when destroyed, so notifications reach
 * it only between the two.
 */
#pragma once

#include <gmock/gmock.h>

#include "host/measurement/LINAdapter.h"

/// Takes the managed adapter's notifications while it lives.
class KMockLINAdapter : public HalvNet::ILINAdapter {
public:
    KMockLINAdapter() { HalvNet::SetLINAdapter(this); }
    // The registration is cleared, not handed back: after two overlapping mocks, the end of either
    // leaves none.
    virtual ~KMockLINAdapter() { HalvNet::SetLINAdapter(nullptr); }

    MOCK_METHOD(void, OnBaudrateChanged, (KChannel, std::uint32_t), (override));
    MOCK_METHOD(void, OnMasterModeChanged, (KChannel, bool), (override));
    MOCK_METHOD(void, OnMasterNodeChanged, (KChannel, std::uint32_t), (override));
    MOCK_METHOD(void, OnBreakLengthsChanged, (KChannel, KLinBreakLengths), (override));
    MOCK_METHOD(void, OnSchedulerRunStateChanged, (KChannel, bool), (override));
    MOCK_METHOD(void, OnSchedulerModeChanged, (KChannel, HalvNet::KLinScheduleChange), (override));
    MOCK_METHOD(void, OnSleepStateChanged, (KChannel, HalvNet::KLinSleepState), (override));
    MOCK_METHOD(void, OnDisturbanceStateChanged, (KChannel, bool), (override));
};
