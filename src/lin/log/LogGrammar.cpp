// The parsers of KLinLogReaderHelper. Each group of fields has one rule, which serves the text and the token form.

#include <istream>

#include "host/base/Saturate.h"
#include "lin/log/AsciiLine.h"
#include "lin/log/LinLogReaderHelper.h"
#include "lin/log/LoggedFields.h"

using namespace NLoggedFields;

namespace {

using KTokens = KLinLogReaderHelper::KTokens;

/// A time as an item of a rule: written in seconds, kept in ns.
struct KTime {
    std::int64_t mValue = 0;
};

// Lets a rule list a time among the items of a Match. The value is written whatever was read, so a
// rule has to check the result of Match before it uses the time.
template <KScanStyle style>
[[gnu::always_inline]] inline void operator>>(KLineScanner<style>& in, KTime& time) {
    time.mValue = KLinLogReaderHelper::ParseTimestamp(in);
}

/// Takes the field's keyword if it comes next, however its words are spaced.
template <KScanStyle style>
[[gnu::always_inline]] inline bool AcceptKeyword(KLineScanner<style>& in, const KLoggedField& field) {
    std::string_view words = field.Keyword();
    // For "header time", the first round takes 6 characters and drops 7, the blank included. The
    // second finds no blank, takes the 4 that are left and drops just these. The std::min in the
    // loop's step keeps remove_prefix within the view; going past its end is undefined behaviour.
    for (std::size_t end = 0; !words.empty(); words.remove_prefix(std::min(end + 1, words.size()))) {
        end = std::min(words.find(' '), words.size());
        if (!in.Accept(words.substr(0, end))) {
            return false;
        }
    }
    return true;
}

/// Where the field's text stands, from `position` on; npos if nowhere.
std::size_t FindField(std::string_view line, std::size_t position, const KLoggedField& field) {
    // A position past the end of the line gives npos too.
    return line.find(field.mText, position);
}

// A rule reads what follows the first keyword of its group, and stores the values if all is well.

constexpr auto kBusEventData = [](auto& in, KILinBusEvent& record) {
    // Both values wait in locals until the whole group has been read, so a line that breaks off
    // after the start time leaves the record as it was.
    KTime start;
    std::uint32_t baudrate = 0;
    if (!in.Match("=", start) || !AcceptKeyword(in, kBaudrate) || !in.Match("=", baudrate)) {
        return false;
    }
    record.mStartOfFrame = start.mValue;
    record.mChannelBaudrate = baudrate;
    return true;
};

constexpr auto kSyncFieldData = [](auto& in, KILinSynchFieldEvent& record) {
    std::uint32_t breakLength = 0;
    std::uint32_t delimiterLength = 0;
    // The break length comes first, the delimiter length second. One without the other fails the
    // group.
    if (!in.Match("=", breakLength, delimiterLength)) {
        return false;
    }
    record.mSynchBreakLength = breakLength;
    record.mSynchDelimiterLength = delimiterLength;
    return true;
};

constexpr auto kSubIdentifierData = [](auto& in, KLinSubIdentifier& subIdentifier, KNumberBase base) {
    std::uint32_t nad = 0;
    std::uint32_t messageId = 0;
    std::uint32_t supplierId = 0;
    // This is the one rule whose base depends on the log: "10" is read as 10 or as 16. The mode
    // stays on the scanner afterwards, which matters to the groups that are read next from the
    // same tokens.
    in.SetIntegerMode(base == KNumberBase::kDecimal ? 10 : 16);
    if (!in.Match("=", nad, messageId, supplierId)) {
        return false;
    }
    subIdentifier.mNad = static_cast<std::uint8_t>(nad);
    subIdentifier.mMessageId = static_cast<std::uint16_t>(messageId);
    subIdentifier.mSupplierId = static_cast<std::uint16_t>(supplierId);
    return true;
};

constexpr auto kByteTimestamps = []<typename Scanner>(Scanner& in, KILinDatabyteTimestampEvent& record,
                                                      bool readsByteEnds, int count) {
    KTime time;
    if (!in.Match("=", time)) {
        return false;
    }
    // Element 0 is the end of the header, element n the end of data byte n. The rest start as 0,
    // so stamps from an earlier read vanish even if no byte ends follow.
    decltype(record.mByteTimestamps) stamps{time.mValue};
    const int byteCount = count == KLinLogReaderHelper::kCountFromDlc ? record.mDlc : count;
    // The text form accepts a line that ends after the header time, though byte ends were asked
    // for. The token form goes on to demand them.
    const bool mayEndHere = std::is_same_v<Scanner, KWordStream> && in.End();
    if (readsByteEnds && byteCount >= 1 && byteCount <= kLinMaxDataBytes && !mayEndHere) {
        if (!AcceptKeyword(in, kByteEnds) || !in.Match("=")) {
            return false;
        }
        // With a DLC of 2, "EOH = 0.1 EOB = 0.2 0.3" fills elements 0, 1 and 2 with 100000000,
        // 200000000 and 300000000. One stamp too few fails the group, and the record keeps its old
        // stamps.
        for (std::int64_t& stamp : std::span(stamps).subspan(1, static_cast<std::size_t>(byteCount))) {
            if (!in.Match(time)) {
                return false;
            }
            stamp = time.mValue;
        }
    }
    record.mByteTimestamps = stamps;
    return true;
};

constexpr auto kEndOfFrameData = [](auto& in, KILinDatabyteTimestampEvent& record) {
    KTime end;
    if (!in.Match("=", end)) {
        return false;
    }
    // The stamp goes behind that of the last data byte: with a DLC of 3 it is element 4. So the
    // DLC has to be set beforehand, and the byte stamps have to be read beforehand too, because
    // their rule replaces the whole array. For other lengths the time is read and dropped, which
    // still counts as success.
    if (record.mDlc >= 1 && record.mDlc < kLinMaxDataBytes) {
        record.mByteTimestamps[record.mDlc + 1] = end.mValue;
    }
    return true;
};

constexpr auto kHeaderBaudrateData = [](auto& in, double& result) {
    constexpr double kLimit = 100'000;
    double baudrate = 0;
    // NaN fails both comparisons and infinity the second, so neither gets through. 0 is accepted,
    // 100000 is not.
    const bool isValid = in.Match("=", baudrate) && baudrate >= 0 && baudrate < kLimit;
    result = isValid ? baudrate : result;
    return isValid;
};

constexpr auto kResponseBaudrateData = [](auto& in, std::uint32_t& result) {
    std::uint32_t baudrate = 0;
    // Unlike the header's baud rate, this one is a whole number and has no limit of its own here.
    const bool isValid = in.Match("=", baudrate);
    result = isValid ? baudrate : result;
    return isValid;
};

constexpr auto kOffset = [](auto& in, std::int64_t& result) {
    std::int64_t offset = 0;
    const bool isValid = in.Match("=", offset);
    // An offset of -3 becomes 0, one of 250 stays 250. After a failed read the old value is kept.
    result = isValid ? std::max<std::int64_t>(offset, 0) : result;
    return isValid;
};

constexpr auto kChecksumModelData = [](auto& in, KLinChecksumModel& result) {
    using enum KLinChecksumModel;
    std::string_view word;
    if (in.Match("=", word)) {
        // Comparing with the names from ChecksumModelToString keeps their spelling in one place.
        // The name of kUnknown is a valid entry and is stored, whereas a word that matches none of
        // the three fails the group.
        for (const KLinChecksumModel model : {kEnhanced, kClassic, kUnknown}) {
            if (word == ChecksumModelToString(model)) {
                result = model;
                return true;
            }
        }
    }
    return false;
};

constexpr auto kTimingInBits = []<typename Scanner>(Scanner& in, std::uint8_t& headerTime, std::uint8_t& fullTime) {
    const auto readBits = [&in](std::uint8_t& result) {
        std::uint32_t bits = 0;
        const bool isValid = in.Match("=", bits);
        // A number that doesn't fit is passed over without failing the group: 300 leaves `result`
        // alone and reading goes on, while a missing number ends it.
        result = isValid && std::in_range<std::uint8_t>(bits) ? static_cast<std::uint8_t>(bits) : result;
        return isValid;
    };
    // A scanner that skips commas can't show the one between the two times, so it is demanded from
    // the other kind alone.
    return readBits(headerTime) && (Scanner::kSkipsCommas || in.Match(",")) && AcceptKeyword(in, kFullTime) &&
           readBits(fullTime);
};

/// The text form of a rule. `position` may be npos.
template <typename Rule, typename... Arguments>
std::size_t ParseText(std::string_view line, std::size_t position, const KLoggedField& field, Rule rule,
                      Arguments&&... arguments) {
    // Covers npos as well. It has to come before substr, which throws for a position past the end.
    if (position >= line.size()) {
        return 0;
    }
    KWordStream in(line.substr(position));
    // The scanner counts from the start of the cut, so `position` is added to get a place in the
    // line: a group that starts at 10 and takes 14 characters gives 24. The arguments are passed
    // on as lvalues, so the rule writes straight into the caller's record.
    return AcceptKeyword(in, field) && rule(in, arguments...) ? position + in.GetPosition() : 0;
}

/// The token form of a rule.
template <typename Rule, typename... Arguments>
[[gnu::always_inline]] inline bool ParseTokens(KTokens& in, const KLoggedField& field, Rule rule,
                                               Arguments&&... arguments) {
    if (!AcceptKeyword(in, field)) {
        return false;
    }
    // The caller's scanner goes from group to group, and a sub-identifier read before may have
    // left it in base 16. The mode is set after the keyword has matched, so a group that isn't
    // there leaves it alone.
    in.SetIntegerMode(10);
    return rule(in, arguments...);
}

using KKind = KLinStateReason::KKind;
using KPosition = KLinStateReason::KPosition;

// Words of a description and the value they stand for. An empty second word marks a phrase of one
// word.
template <typename Value>
struct KPhrase {
    std::string_view mFirstWord;
    std::string_view mSecondWord;
    Value mValue;
};

// The first words have to differ, since ReadKind settles on the entry whose first word it finds.
constexpr std::array kKinds{
    KPhrase<KKind>{"timeout", {}, KKind::kTimeout},
    KPhrase<KKind>{"illegal", "character", KKind::kIllegalCharacter},
    KPhrase<KKind>{"framing", "error", KKind::kFramingError},
    KPhrase<KKind>{"unexpected", "break", KKind::kUnexpectedBreak},
    KPhrase<KKind>{"unknown", "error", KKind::kUnknownError},
};

// Two phrases share the first word "sync", so ReadAwaitedField takes both words before it compares
// any.
constexpr std::array kAwaitedHeaderFields{
    KPhrase<KPosition>{"sync", "break", KPosition::kSyncBreak},
    KPhrase<KPosition>{"sync", "field", KPosition::kSyncField},
    KPhrase<KPosition>{"LIN", "id", KPosition::kIdentifier},
};

std::string_view TakeWord(KTokens& in) {
    std::string_view word;
    in >> word;
    return word;
}

/// `index` counts from 0; the checksum follows the last data byte.
KPosition PositionInResponse(int index) {
    // With a DLC of 4, indexes 0 to 3 are the data bytes and 4 is the checksum. The mask keeps the
    // result within four bits: a sum of 16 would become 0.
    return static_cast<KPosition>((static_cast<int>(KPosition::kFirstDataByte) + index) & 0xF);
}

std::optional<KKind> ReadKind(KTokens& in) {
    for (const auto& [first, second, kind] : kKinds) {
        if (in.Accept(first)) {
            // The first word is taken by now, so a wrong second word ends the search and no
            // further entry is tried: "framing break" gives nothing.
            return second.empty() || TakeWord(in) == second ? std::optional(kind) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<KPosition> ReadAwaitedField(KTokens& in, int dlc) {
    const std::string_view first = TakeWord(in);
    // A single word at the end, whatever it is, stands for sleep mode. This has to be asked before
    // the next word is taken, as the phrases below need two.
    if (in.End()) {
        return KPosition::kSleepMode;
    }
    const std::string_view second = TakeWord(in);
    for (const auto& field : kAwaitedHeaderFields) {
        if (first == field.mFirstWord && second == field.mSecondWord) {
            return field.mValue;
        }
    }
    if (first == "checksum" && second == "field") {
        return PositionInResponse(dlc);
    }
    int number = 0;
    // The log counts bytes from 1, so "data byte 3" is index 2. With a DLC of 4, the numbers 0 and
    // 5 are refused; 5 would otherwise land on the position of the checksum.
    if (first == "data" && second == "byte" && in.Match(number) && number >= 1 && number <= dlc) {
        return PositionInResponse(number - 1);
    }
    return std::nullopt;
}

std::optional<KPosition> ReadPosition(KTokens& in, int dlc) {
    if (in.Accept("during")) {
        // After "during", just "bus idle" is told apart. Other words give sleep mode and no
        // failure.
        return TakeWord(in) == "bus" && TakeWord(in) == "idle" ? KPosition::kBusIdle : KPosition::kSleepMode;
    }
    return in.Accept("while") && in.Match("waiting for") ? ReadAwaitedField(in, dlc) : std::nullopt;
}

}  // namespace

std::int64_t KLinLogReaderHelper::ParseTimestamp(double& seconds) {
    // Lifts a product that falls just short of a whole ns over it: 2.9999999 becomes about 3.05,
    // so that cutting off the decimals gives 3 and not 2.
    seconds += 5e-11;
    return seconds < 0 ? 0 : SaturatingCast<std::int64_t>(seconds * 1e9);
}

std::int64_t KLinLogReaderHelper::ParseTimestamp(std::istream& stream) {
    // The classic locale has a point as its decimal sign and no digit grouping, whatever the
    // stream was set up with. The caller's locale is put back after the read.
    const std::locale locale = stream.imbue(std::locale::classic());
    double seconds = 0;
    // A failed read leaves 0 in `seconds` and so gives the time 0. The stream's fail state stays
    // set, and the caller can tell the two apart by it.
    stream >> seconds;
    stream.imbue(locale);
    return ParseTimestamp(seconds);
}

std::size_t KLinLogReaderHelper::ParseLINBusEventData(std::string_view line, std::size_t position,
                                                      KILinBusEvent& record) const {
    return ParseText(line, FindField(line, position, kStartOfFrame), kStartOfFrame, kBusEventData, record);
}

bool KLinLogReaderHelper::ParseLINBusEventData(KTokens& tokens, KILinBusEvent& record) const {
    return ParseTokens(tokens, kStartOfFrame, kBusEventData, record);
}

std::size_t KLinLogReaderHelper::ParseLINSyncFieldEventData(std::string_view line, std::size_t position,
                                                            KILinSynchFieldEvent& record) const {
    // There is no search here: the keyword has to come next at `position`, or the result is 0.
    return ParseText(line, position, kSyncBreak, kSyncFieldData, record);
}

bool KLinLogReaderHelper::ParseLINSyncFieldEventData(KTokens& tokens, KILinSynchFieldEvent& record) const {
    return ParseTokens(tokens, kSyncBreak, kSyncFieldData, record);
}

std::size_t KLinLogReaderHelper::ParseLINSubidentifier(std::string_view line, std::size_t position,
                                                       KILinMessageDescriptor& record) const {
    const std::size_t start = FindField(line, position, kSubIdentifier);
    // The group is optional, so npos must not reach ParseText, which would turn it into the 0 of a
    // failure. A group that is there but can't be read does give 0.
    return start != std::string_view::npos
               ? ParseText(line, start, kSubIdentifier, kSubIdentifierData, record.mSubIdentifier, mNumberBase)
               : position;
}

bool KLinLogReaderHelper::ParseLINSubidentifier(KTokens& tokens, KILinMessageDescriptor& record) const {
    // ParseTokens would report a missing group as false, so the keyword is checked here. The rule
    // sets the integer mode itself.
    return !AcceptKeyword(tokens, kSubIdentifier) || kSubIdentifierData(tokens, record.mSubIdentifier, mNumberBase);
}

std::size_t KLinLogReaderHelper::ParseLINDatabyteTimestampEventData(std::string_view line, std::size_t position,
                                                                    KILinDatabyteTimestampEvent& record,
                                                                    bool readsByteEnds, int count) const {
    // The record's DLC has to be set before this call if `count` is left at its default.
    return ParseText(line, position, kEndOfHeader, kByteTimestamps, record, readsByteEnds, count);
}

bool KLinLogReaderHelper::ParseLINDatabyteTimestampEventData(KTokens& tokens, KILinDatabyteTimestampEvent& record,
                                                             bool readsByteEnds, int count) const {
    return ParseTokens(tokens, kEndOfHeader, kByteTimestamps, record, readsByteEnds, count);
}

std::size_t KLinLogReaderHelper::ParseLINEndOfFrame(std::string_view line, std::size_t position,
                                                    KILinDatabyteTimestampEvent& record) const {
    return ParseText(line, position, kEndOfFrame, kEndOfFrameData, record);
}

bool KLinLogReaderHelper::ParseLINEndOfFrame(KTokens& tokens, KILinDatabyteTimestampEvent& record) const {
    return ParseTokens(tokens, kEndOfFrame, kEndOfFrameData, record);
}

std::size_t KLinLogReaderHelper::ParseLINMeasuredHeaderBaudrate(std::string_view line, std::size_t position,
                                                                KILinMessageDescriptor& record) const {
    return ParseText(line, position, kHeaderBaudrate, kHeaderBaudrateData, record.mMeasuredHeaderBaudrate);
}

bool KLinLogReaderHelper::ParseLINMeasuredHeaderBaudrate(KTokens& tokens, KILinMessageDescriptor& record) const {
    return ParseTokens(tokens, kHeaderBaudrate, kHeaderBaudrateData, record.mMeasuredHeaderBaudrate);
}

std::size_t KLinLogReaderHelper::ParseLINEarlyStopbitOffset(std::string_view line, std::size_t position,
                                                            KILinDatabyteTimestampEvent& record) const {
    return ParseText(line, position, kHeaderOffset, kOffset, record.mEarlyStopbitOffset);
}

bool KLinLogReaderHelper::ParseLINEarlyStopbitOffset(KTokens& tokens, KILinDatabyteTimestampEvent& record) const {
    return ParseTokens(tokens, kHeaderOffset, kOffset, record.mEarlyStopbitOffset);
}

template <typename Record>
std::size_t KLinLogReaderHelper::ParseLINResponseBaudrate(std::string_view line, std::size_t position,
                                                          Record& record) const {
    return ParseText(line, position, kResponseBaudrate, kResponseBaudrateData, record.mResponseBaudrate);
}

template <typename Record>
bool KLinLogReaderHelper::ParseLINResponseBaudrate(KTokens& tokens, Record& record) const {
    return ParseTokens(tokens, kResponseBaudrate, kResponseBaudrateData, record.mResponseBaudrate);
}

template <typename Record>
std::size_t KLinLogReaderHelper::ParseLINEarlyStopbitOffsetResponse(std::string_view line, std::size_t position,
                                                                    Record& record) const {
    return ParseText(line, position, kResponseOffset, kOffset, record.mEarlyStopbitOffsetResponse);
}

template <typename Record>
bool KLinLogReaderHelper::ParseLINEarlyStopbitOffsetResponse(KTokens& tokens, Record& record) const {
    return ParseTokens(tokens, kResponseOffset, kOffset, record.mEarlyStopbitOffsetResponse);
}

// The argument is a type, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define INSTANTIATE_RESPONSE_PARSERS(Record)                                                                          \
    template std::size_t KLinLogReaderHelper::ParseLINResponseBaudrate(std::string_view, std::size_t, Record&) const; \
    template bool KLinLogReaderHelper::ParseLINResponseBaudrate(KTokens&, Record&) const;                             \
    template std::size_t KLinLogReaderHelper::ParseLINEarlyStopbitOffsetResponse(std::string_view, std::size_t,       \
                                                                                 Record&) const;                      \
    template bool KLinLogReaderHelper::ParseLINEarlyStopbitOffsetResponse(KTokens&, Record&) const

// The template bodies are in a source file, so other sources can link to the record types that are
// listed here. Another type needs a line of its own, and members named mResponseBaudrate and
// mEarlyStopbitOffsetResponse.
INSTANTIATE_RESPONSE_PARSERS(KILinMessage);
INSTANTIATE_RESPONSE_PARSERS(KILinCRCError);
INSTANTIATE_RESPONSE_PARSERS(KILinReceiveError);
// NOLINTEND(bugprone-macro-parentheses)

std::size_t KLinLogReaderHelper::ParseLINChecksumModel(std::string_view line, std::size_t position,
                                                       KLinChecksumModel& model) const {
    return ParseText(line, position, kChecksumModel, kChecksumModelData, model);
}

bool KLinLogReaderHelper::ParseLINChecksumModel(KTokens& tokens, KLinChecksumModel& model) const {
    // No number follows, so the integer mode stays.
    return AcceptKeyword(tokens, kChecksumModel) && kChecksumModelData(tokens, model);
}

std::size_t KLinLogReaderHelper::ParseLinTimingInBits(std::string_view line, std::size_t position,
                                                      std::uint8_t& headerTime, std::uint8_t& fullTime) const {
    // Text ahead of the group is passed over by the search, whereas the token form needs the group
    // to come next.
    return ParseText(line, FindField(line, position, kHeaderTime), kHeaderTime, kTimingInBits, headerTime, fullTime);
}

bool KLinLogReaderHelper::ParseLinTimingInBits(KTokens& tokens, std::uint8_t& headerTime,
                                               std::uint8_t& fullTime) const {
    return ParseTokens(tokens, kHeaderTime, kTimingInBits, headerTime, fullTime);
}

bool KLinLogReaderHelper::ParseLINReceiveErrorDescription(KTokens& tokens, KILinReceiveError& record) const {
    const std::optional<KKind> kind = ReadKind(tokens);
    if (!kind) {
        return false;
    }
    // A bare timeout ends the wait for more bytes while the length of a frame is being measured.
    const bool isBareTimeout = kind == KKind::kTimeout && tokens.End();
    // With a DLC of 2, a bare timeout gets index 2, the place after both data bytes. "framing
    // error while waiting for data byte 2" goes through ReadPosition and gets index 1.
    const auto position = isBareTimeout ? PositionInResponse(record.mDlc) : ReadPosition(tokens, record.mDlc);
    // ReadPosition also answers sleep mode for some words it doesn't know, so a position alone
    // isn't enough and the scanner's error state counts too. The record is written after both
    // checks.
    if (!position || tokens.Error()) {
        return false;
    }
    record.mStateReason = KLinStateReason{*kind, *position}.ToByte();
    // Other descriptions leave this mark as the caller set it.
    if (isBareTimeout) {
        record.mTimeoutDuringDlcDetection = 1;
    }
    return true;
}
