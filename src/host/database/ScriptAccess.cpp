/*
 * Answers scripts with plain numbers and result codes, so that a null frame is an ordinary case.
 */
#include "host/database/ScriptAccess.h"

std::int32_t getMessageAttribute(const TarnLib::IFrameOrPDU* pFrame, std::string_view name) {
    if (pFrame == nullptr) {
        return 0;
    }
    // Names are case-sensitive: "id" gives 0. So does "Id" for a frame whose identifier is 0.
    if (name == "Id") {
        return pFrame->GetId();
    }
    return name == "Length" ? static_cast<std::int32_t>(pFrame->GetLength()) : 0;
}

KStartValuesResult SetSignalStartValues(const TarnLib::IFrameOrPDU& frame, std::span<std::uint8_t> data) {
    KStartValuesResult result = KStartValuesResult::kDone;
    for (const TarnLib::IMappedSignal* pSignal : frame.GetMappedSignals()) {
        // A signal that doesn't fit is skipped and the loop goes on, so later signals that fit are
        // still written.
        if (!pSignal->WriteInitialValue(data)) {
            result = KStartValuesResult::kIncomplete;
        }
    }
    return result;
}

KStartValuesResult SetSignalStartValuesOptMessage(const TarnLib::IFrameOrPDU* pFrame, std::span<std::uint8_t> data) {
    return pFrame != nullptr ? SetSignalStartValues(*pFrame, data) : KStartValuesResult::kNoFrame;
}
