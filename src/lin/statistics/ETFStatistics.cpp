#include "lin/statistics/ETFStatistics.h"

#include <algorithm>

#include "lin/channel/LinEventTriggeredFrameManager.h"
#include "lin/statistics/EventTests.h"

namespace NLIN::NStatisticsMonitor {

using enum KETFStatistic::KSlot;

void KETFStatistic::OnMeasurementStart() {
    ILINNetworkStatistic::OnMeasurementStart();
    if (mHasETFs) {
        Restart();
    }
}

void KETFStatistic::ResetValues(bool keepCount) {
    ILINNetworkStatistic::ResetValues(keepCount);
    if (IsRunning() && mHasETFs) {
        Restart();
    }
}

void KETFStatistic::OnFrame(const KLinMessage& frame) {
    if (mHasETFs) {
        const KSlot otherwise = frame.IsETFIllegalResponse() ? kIllegalResponse : kNotEventTriggered;
        OnSlot(frame.IsETFValidSingleResponse() ? kSingleResponse : otherwise, frame.GetId());
    }
}

void KETFStatistic::OnReceiveError(const KLinReceiveError& error) {
    if (mHasETFs && !error.IsHeaderError()) {
        OnSlot(error.IsETF() ? kCollision : kNotEventTriggered, error.GetId());
    }
}

void KETFStatistic::OnSendError(const KLinSendError& error) {
    if (mHasETFs) {
        OnSlot(error.IsETF() ? kNoResponse : kNotEventTriggered, error.GetId());
    }
}

void KETFStatistic::OnCRCError(const KLinCRCError& error) {
    if (mHasETFs) {
        // The record of a checksum error has no flag for it.
        const bool isETF =
            error.GetId() <= kLinMaxFrameId &&
            KLinEventTriggeredFrameManager::Instance().IsEventTriggeredFrame(error.GetChannel(), error.GetId());
        OnSlot(isETF ? kCollision : kNotEventTriggered, error.GetId());
    }
}

void KLINStatisticsETFResponse::InitEventTriggeredFrames(const KEventTriggeredFrames& frames) {
    KETFShare::InitEventTriggeredFrames(frames);
    mPublisherRows = frames.mPublisherRows;
}

void KLINStatisticsETFResponse::Restart() {
    mCurrent = mMinimum = 0;
    for (const int row : mPublisherRows) {
        if (IStatisticValues* pRow = FindRow(row)) {
            pRow->mCurrent = pRow->mMinimum = 0;
        }
    }
}

void KLINStatisticsETFResolution::InitEventTriggeredFrames(const KEventTriggeredFrames& frames) {
    KETFStatistic::InitEventTriggeredFrames(frames);
    mIsCollisionPending = false;
    mResolutions.clear();
    for (const std::uint8_t id : frames.mIds) {
        KResolution& resolution = mResolutions.emplace_back(KResolution{id});
        for (const auto& [associatedId, carrierId] : frames.mAssociated) {
            resolution.mAssociated[associatedId] = carrierId == id;
        }
    }
}

void KLINStatisticsETFResolution::Restart() {
    KETFStatistic::Restart();
    mIsCollisionPending = false;
    for (KResolution& resolution : mResolutions) {
        resolution.mOutstanding.reset();
    }
}

void KLINStatisticsETFResolution::OnSlot(KSlot slot, std::uint8_t id) {
    if (slot == kCollision) {
        OnCollision(id);
    } else if (mIsCollisionPending) {
        OnFrameProgress(id);
    }
}

void KLINStatisticsETFResolution::OnCollision(std::uint8_t id) {
    ++mMinimum;
    if (const auto found = std::ranges::find(mResolutions, id, &KResolution::mId); found != mResolutions.end()) {
        found->mOutstanding = found->mAssociated;
        mIsCollisionPending |= found->mOutstanding.any();
    }
}

void KLINStatisticsETFResolution::OnFrameProgress(std::uint8_t id) {
    mIsCollisionPending = false;
    for (KResolution& resolution : mResolutions) {
        KIds& outstanding = resolution.mOutstanding;
        if (resolution.mId == id) {
            outstanding.reset();
        } else if (outstanding[id] && outstanding.reset(id).none()) {
            ++mCurrent;
        }
        mIsCollisionPending |= outstanding.any();
    }
}

}  // namespace NLIN::NStatisticsMonitor
