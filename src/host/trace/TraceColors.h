#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "host/base/Types.h"
#include "host/trace/TraceLine.h"

class KGeneralEvent;

/// The colours that the user or a script has given the lines of single events, such as the frames of one identifier.
/// They go before the colours of the trace and of its event tree.
class KTraceColorsProtocol {
public:
    static KTraceColorsProtocol& GetInstance();

    /// For the events of that channel whose key (a frame's identifier) is `eventKey`.
    void SetColors(KAppChannel channel, std::uint32_t eventKey, KColorRef text, KColorRef background);
    void ResetColors() { mColors.clear(); }

    /// 1 when the event has colours of its own, which are then in the attributes.
    static int GetDisplayAttributes(const KGeneralEvent& event, KTraceControlLineDisplayAttributes& attributes);

private:
    using KKey = std::tuple<std::uint16_t, KBusType, std::uint32_t>;
    struct KColors {
        KColorRef mText;
        KColorRef mBackground;
    };

    std::map<KKey, KColors> mColors;
};
