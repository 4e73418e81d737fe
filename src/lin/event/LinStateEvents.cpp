#include "lin/event/LinStateEvents.h"

namespace {

/// In the order of KDisturbanceType.
constexpr std::array<std::string_view, 5> kDisturbanceNames{"dominant", "recessive", "header", "bitstream",
                                                            "variableBitstream"};

}  // namespace

std::string_view KLinBitDisturbanceEvent::DisturbanceType2String(KDisturbanceType type) {
    return DisturbanceTypeIsValid(type) ? kDisturbanceNames[static_cast<std::size_t>(type)] : "";
}

KLinBitDisturbanceEvent::KDisturbanceType KLinBitDisturbanceEvent::String2DisturbanceType(std::string_view text) {
    const auto found = std::ranges::find(kDisturbanceNames, text);
    return found != kDisturbanceNames.end() ? static_cast<KDisturbanceType>(found - kDisturbanceNames.begin())
                                            : KDisturbanceType::kDominant;
}

bool KLinBitDisturbanceEvent::DisturbanceStringIsValid(std::string_view text) {
    return std::ranges::find(kDisturbanceNames, text) != kDisturbanceNames.end();
}

bool KLinBitDisturbanceEvent::DisturbanceTypeIsValid(KDisturbanceType type) {
    return static_cast<std::size_t>(type) < kDisturbanceNames.size();
}
