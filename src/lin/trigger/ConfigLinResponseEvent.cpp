#include "lin/trigger/ConfigLinResponseEvent.h"

#include "host/base/Check.h"
#include "lin/event/LinFrameErrors.h"
#include "lin/event/LinMessage.h"

namespace {

constexpr std::uint8_t kLastHeaderPosition = 3;
constexpr std::uint8_t kUnknownPosition = 15;
constexpr std::uint8_t kFirstHeaderKind = 13;

}  // namespace

KConfigLinResponseEvent::KConfigLinResponseEvent(bool considerEventTriggeredFrames)
    : KConfigLinMessage(considerEventTriggeredFrames) {}

KConfigLinResponseEvent::KConfigLinResponseEvent(std::uint32_t id, KChannel channel, bool considerEventTriggeredFrames)
    : KConfigLinMessage(id, channel, considerEventTriggeredFrames) {}

std::uint32_t KConfigLinResponseEvent::ExtractSupplierID(const KLinMessage& frame) {
    return static_cast<std::uint32_t>(frame.GetDataByte(4)) << 8 | frame.GetDataByte(3);
}

std::uint32_t KConfigLinResponseEvent::ExtractFunctionID(const KLinMessage& frame) {
    return static_cast<std::uint32_t>(frame.GetDataByte(6)) << 8 | frame.GetDataByte(5);
}

bool KConfigLinResponseEvent::IsEventConfigured(const KGeneralEvent& event, bool /*isRuntime*/) const {
    if (!event.IsConfigEvent() || !TestEventConfigured(event) || event.GetType() < KEventType::kLinMessage ||
        event.GetType() > KEventType::kLinSecondaryMessage) {
        return false;
    }
    const KResponseConditions& conditions = mConditions;
    if (conditions.mValidFrame && IsValidLINFrame(event) &&
        (!conditions.mConsiderResponseContent || IsConfiguredResponseContent(event))) {
        return true;
    }
    return (conditions.mCSError && IsCSError(event)) || (conditions.mIllegalResponse && IsIllegalResponse(event)) ||
           (conditions.mNoResponse && IsNoResponse(event));
}

bool KConfigLinResponseEvent::IsValidLINFrame(const KGeneralEvent& event) const {
    const auto* pFrame = dynamic_cast<const KLinMessage*>(&event);
    if (pFrame == nullptr || !PassesDirectionTest(pFrame->GetDir())) {
        return false;
    }
    return IsConfiguredFrame(*pFrame) ? PassesNADConditions(*pFrame) : PassesEventTriggeredTest(*pFrame);
}

bool KConfigLinResponseEvent::PassesNADConditions(const KLinMessage& frame) const {
    const KResponseConditions& conditions = mConditions;
    const std::uint8_t id = frame.GetId();
    const bool isDiagnostic = id == kLinMasterRequestId || id == kLinSlaveResponseId;
    if (!isDiagnostic || (!conditions.mConsiderInitialNAD && !conditions.mConsiderConfiguredNAD)) {
        return true;
    }
    const auto askNAD = [&frame, id](bool& isInitialNAD) {
        isInitialNAD = false;
        return id == kLinSlaveResponseId ? frame.GetNADForPublisher(isInitialNAD)
                                         : frame.GetNADForSubscriber(isInitialNAD);
    };
    bool isInitialNAD = false;
    if (conditions.mConsiderInitialNAD) {
        const std::uint8_t nad = askNAD(isInitialNAD);
        if (isInitialNAD) {
            return nad == conditions.mInitalNAD &&
                   (id != kLinMasterRequestId || (conditions.mSupplierID == ExtractSupplierID(frame) &&
                                                  conditions.mFunctionID == ExtractFunctionID(frame)));
        }
    }
    if (conditions.mConsiderConfiguredNAD) {
        const std::uint8_t nad = askNAD(isInitialNAD);
        if (!isInitialNAD) {
            return nad == conditions.mConfiguredNAD;
        }
    }
    HOST_REPORT("false");
    return false;
}

bool KConfigLinResponseEvent::IsConfiguredResponseContent(const KGeneralEvent& event) const {
    const auto* pFrame = dynamic_cast<const KLinMessage*>(&event);
    if (pFrame == nullptr) {
        return false;
    }
    const KResponseConditions& conditions = mConditions;
    const auto data = pFrame->SignalObjectAction();
    const std::size_t length = data ? data->size() : 0;
    if (length < 1 || length < conditions.mStartComparePosition || conditions.mComparedContentList.empty()) {
        HOST_REPORT("false");
        return false;
    }
    if (conditions.mStartComparePosition == 0) {
        return false;
    }
    // The list begins at the start position. Whatever the length, all eight bytes of the record can be compared.
    const KLinData& bytes = pFrame->GetDataBytes();
    const std::size_t first = conditions.mStartComparePosition - 1;
    for (std::size_t k = 0; k < conditions.mComparedContentList.size(); ++k) {
        if (first + k >= bytes.size() || bytes[first + k] != conditions.mComparedContentList[k]) {
            return false;
        }
    }
    return true;
}

bool KConfigLinResponseEvent::IsCSError(const KGeneralEvent& event) const {
    const auto* pError = dynamic_cast<const KLinCRCError*>(&event);
    return pError != nullptr && PassesDirectionTest(pError->GetDir()) && IsConfiguredFrame(*pError);
}

bool KConfigLinResponseEvent::IsIllegalResponse(const KGeneralEvent& event) const {
    if (const auto* pError = dynamic_cast<const KLinReceiveError*>(&event)) {
        const std::uint8_t position = pError->GetStateReason() & 0xF;
        const std::uint8_t kind = pError->GetStateReason() >> 4;
        return position > kLastHeaderPosition && position != kUnknownPosition && kind < kFirstHeaderKind &&
               IsConfiguredFrame(*pError);
    }
    const auto* pResponse = dynamic_cast<const KLinShortOrSlowResponse*>(&event);
    return pResponse != nullptr && IsConfiguredFrame(*pResponse);
}

bool KConfigLinResponseEvent::IsNoResponse(const KGeneralEvent& event) const {
    const auto* pError = dynamic_cast<const KLinSendError*>(&event);
    return pError != nullptr && IsConfiguredFrame(*pError);
}

std::unique_ptr<KConfigEvent> KConfigLinResponseEvent::Clone() const {
    return std::make_unique<KConfigLinResponseEvent>(*this);
}
