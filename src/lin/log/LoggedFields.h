#pragma once

#include <string_view>

#include "lin/record/FrameRecords.h"

// What the writer and the importer of the text log have to agree on.

/// A field of the lines about frames that is found by its keyword. The writer puts the value behind the field's text,
/// and the importer's messages name the field by the keyword and by what its value is.
class KLoggedField {
public:
    /// `text` is the keyword and " =", as a line shows them before the value.
    consteval KLoggedField(std::string_view text, std::string_view value) : mText(text), mValue(value) {
        if (!text.ends_with(kAssignment) || text.size() == kAssignment.size()) {
            throw "a logged field's text is its keyword and \" =\"";
        }
    }

    std::string_view mText;
    std::string_view mValue;  ///< As a message words it; empty where the keyword says enough.

    constexpr std::string_view Keyword() const { return mText.substr(0, mText.size() - kAssignment.size()); }

private:
    static constexpr std::string_view kAssignment = " =";
};

namespace NLoggedFields {

inline constexpr KLoggedField kStartOfFrame{"SOF =", "a time"};
inline constexpr KLoggedField kBaudrate{"BR =", "a rate"};
inline constexpr KLoggedField kSyncBreak{"break =", "two lengths"};
inline constexpr KLoggedField kSubIdentifier{"subId =", "three numbers"};
inline constexpr KLoggedField kHeaderTime{"header time =", {}};
inline constexpr KLoggedField kFullTime{"full time =", {}};
inline constexpr KLoggedField kEndOfHeader{"EOH =", "a time"};
inline constexpr KLoggedField kByteEnds{"EOB =", "one for each byte"};
inline constexpr KLoggedField kEndOfFrame{"EOF =", "a time"};
inline constexpr KLoggedField kResponseBaudrate{"RBR =", "a rate"};
inline constexpr KLoggedField kHeaderBaudrate{"HBR =", "a rate"};
inline constexpr KLoggedField kHeaderOffset{"HSO =", "an offset"};
inline constexpr KLoggedField kResponseOffset{"RSO =", "an offset"};
inline constexpr KLoggedField kChecksumModel{"CSM =", "a checksum model"};

}  // namespace NLoggedFields

// How much of a response that broke off stands in its log line.

inline std::size_t CountLoggedBytes(const KILinReceiveError& record) {
    return record.mHasDatabytes != 0 ? record.GetValidBytes().size() : 0;
}

inline bool HasLoggedEndOfHeader(const KILinReceiveError& record) {
    return record.mShortError == 0 || !record.GetReason().IsHeaderError();
}

inline std::size_t CountLoggedByteEnds(const KILinReceiveError& record) {
    return std::min(CountLoggedBytes(record),
                    ValidByteCount(record.mDlc == kLinUnknownDlc ? kLinMaxDataBytes : record.mDlc));
}

/// The end of a checksum byte is left out.
inline std::size_t CountLoggedByteEnds(const KILinShortOrSlowResponse& record) {
    const auto count = static_cast<int>(record.GetValidBytes().size());
    return ValidByteCount(count > record.mDlc ? count - 1 : count);
}
