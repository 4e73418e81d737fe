/*
 * Translates disturbance types to their texts and back through one shared array, in which the
 * number of a type is the index of its text. Both validity checks ask the same array, so the order
 * of the texts must follow the enumerators.
 */
#include "lin/event/LinStateEvents.h"

constinit decltype(KLinBitDisturbanceEvent::sDisturbanceAndStringArray)
    KLinBitDisturbanceEvent::sDisturbanceAndStringArray{"dominant", "recessive", "header", "bitstream",
                                                        "variableBitstream"};

std::string_view KLinBitDisturbanceEvent::DisturbanceType2String(KDisturbanceType type) {
    return DisturbanceTypeIsValid(type) ? sDisturbanceAndStringArray[static_cast<std::size_t>(type)] : "";
}

KLinBitDisturbanceEvent::KDisturbanceType KLinBitDisturbanceEvent::String2DisturbanceType(std::string_view text) {
    // The comparison is exact, and the position found becomes the type: "header" at index 2 gives
    // the type with value 2.
    const auto found = std::ranges::find(sDisturbanceAndStringArray, text);
    return found != sDisturbanceAndStringArray.end()
               ? static_cast<KDisturbanceType>(found - sDisturbanceAndStringArray.begin())
               : KDisturbanceType::kDominant;
}

bool KLinBitDisturbanceEvent::DisturbanceStringIsValid(std::string_view text) {
    return std::ranges::find(sDisturbanceAndStringArray, text) != sDisturbanceAndStringArray.end();
}

bool KLinBitDisturbanceEvent::DisturbanceTypeIsValid(KDisturbanceType type) {
    // A negative value would turn into a huge unsigned one, so this one comparison covers both
    // ends of the range.
    return static_cast<std::size_t>(type) < sDisturbanceAndStringArray.size();
}
