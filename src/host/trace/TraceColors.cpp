/*
 * Keeps the colours of single events in one map shared by the whole program and copies them into a
 * line's attributes on request. Storing and looking up must build the key from the same parts in
 * the same order, or no colours are found. Setting colours again for a key replaces the earlier
 * ones.
 */
#include "host/trace/TraceColors.h"

#include "host/measurement/GeneralEvent.h"

KTraceColorsProtocol& KTraceColorsProtocol::GetInstance() {
    static KTraceColorsProtocol sProtocol;
    return sProtocol;
}

void KTraceColorsProtocol::SetColors(KAppChannel channel, std::uint32_t eventKey, KColorRef text,
                                     KColorRef background) {
    mColors[{channel.mChannel, channel.mBusType, eventKey}] = {text, background};
}

int KTraceColorsProtocol::GetDisplayAttributes(const KGeneralEvent& event,
                                               KTraceControlLineDisplayAttributes& attributes) {
    const auto& colors = GetInstance().mColors;
    if (colors.empty()) {
        return 0;
    }
    const KAppChannel channel = event.GetAppChannel();
    const auto found = colors.find({channel.mChannel, channel.mBusType, event.GetEventKey()});
    if (found == colors.end()) {
        return 0;
    }
    attributes.mTextColor = found->second.mText;
    attributes.mBackgroundColor = found->second.mBackground;
    return 1;
}
