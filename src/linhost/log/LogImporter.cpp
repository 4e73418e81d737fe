/*
 * Turns one line of a text log at a time into an event for the dispatcher. Import checks the raw
 * line, takes the time and the channel, and lets ReadEvent choose a reader by the next word; a
 * word that isn't in its table leads to the frame reader. The token stream, the time and the
 * channel are overwritten line by line, while the number base set by a comment and the sleep state
 * of a channel carry over to later lines. Lines therefore have to be given in the order of the
 * file. What can't be read is reported by throwing KBadLine.
 */
#include "linhost/log/LogImporter.h"

#include <iterator>

#include <fmt/format.h>

#include "host/base/Text.h"
#include "host/database/DBLibManager.h"
#include "lin/channel/DatabaseLookup.h"

namespace {

// Serves decimal logs too, as their digits are part of the set.
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Whether it is safe and of any use to quote the word in a message.
bool LooksLikeName(std::string_view word) {
    constexpr std::size_t kLongestQuote = 100;
    return !word.empty() && word.size() <= kLongestQuote && !IsDigit(word.front()) &&
           std::ranges::all_of(word, [](char character) { return character > ' ' && character <= '~'; });
}

/// Only a number at the end of a line can lose characters and still be read.
bool EndsInNumber(std::string_view text) {
    // In "sim = 12" the last other character is the blank before the 1, so the answer is true,
    // while "0x12" stops at the x. A word such as "added" after a blank counts as well, since its
    // letters are all hex digits.
    const std::size_t beforeDigits = text.find_last_not_of(kHexDigits);
    return beforeDigits != text.size() - 1 && beforeDigits != std::string_view::npos && text[beforeDigits] == ' ';
}

}  // namespace

KLogImporter::KLogImporter(IEventDispatcher& dispatcher) : mDispatcher(dispatcher) {
    // Has to agree with the initial value of mBase, because the helper and this class each keep
    // the base for themselves.
    mHelper.SetNumberbase(KNumberBase::kHexadecimal);
    mHelper.Init();
}

void KLogImporter::Import(const KLineReader::KLine& line) {
    // Checked before anything else, comments included: a file whose lines end in CR alone is one long line, and if
    // that began with "#" the whole log would pass for a comment.
    if (line.mText.find('\r') != std::string_view::npos) {
        throw KBadLine("the line holds a CR without an LF after it; lines end in LF or CR LF");
    }
    if (line.mIsTooLong) {
        throw KBadLine(fmt::format("the line is longer than {} characters", KLineReader::kMaxLength));
    }
    mTokens = KTokens(line.mText);
    const std::string_view text = mTokens.GetRest();
    if (text.starts_with('#')) {
        ImportComment(text.substr(1));
        return;
    }
    if (text.empty()) {
        return;
    }
    // Of 1250 only 125 might be left, which would still parse. A missing field needs no check
    // here, as the readers ask for it.
    if (!line.mHasLineEnd && EndsInNumber(text)) {
        throw KBadLine("the file ends within the line");
    }
    mTime = KLinLogReaderHelper::ParseTimestamp(mTokens);
    if (mTokens.Error()) {
        throw KBadLine(text.starts_with(kBinaryLogSignature) ? std::string(kBinaryLogComplaint)
                                                             : "the line doesn't begin with a time in seconds");
    }
    // The channel has to be known first: names of frames are looked up in its database.
    ReadChannel();
    ReadEvent();
}

void KLogImporter::ImportComment(std::string_view text) {
    KTokens words(text);
    if (!words.Accept("numbers:")) {
        return;
    }
    const bool isDecimal = words.Accept("dec");
    if (!isDecimal && !words.Accept("hex")) {
        // Going on with the old base could misread numbers without notice: "10" is 10 or 16.
        throw KBadLine(R"(the numbers can be "dec" or "hex")");
    }
    mBase = isDecimal ? 10 : 16;
    mHelper.SetNumberbase(isDecimal ? KNumberBase::kDecimal : KNumberBase::kHexadecimal);
}

void KLogImporter::ReadChannel() {
    std::string_view word;
    mTokens >> word;
    if (word == "Li" || word == "L*") {
        mChannel = word == "Li" ? 1 : kAnyChannel;
        return;
    }
    // "L2" gives 2. A word without the L gives no number and is refused like one above the limit.
    const auto number = word.starts_with('L') ? ParseNumber<KChannel>(word.substr(1)) : std::nullopt;
    Require(number && *number <= kMaxLinChannels, "a channel from Li to L64");
    mChannel = *number;
}

void KLogImporter::ReadEvent() {
    // Holds the first word of each kind; a reader checks further words itself, as for "Dominant
    // signal". The count has to match the entries, since a spare one would pair an empty word with
    // a null pointer.
    static constexpr std::array<std::pair<std::string_view, KReadFields>, 12> kKinds{{
        {"RcvError:", &KLogImporter::ReadErrorOutsideFrame},
        {"SyncError", &KLogImporter::ReadSyncError},
        {"Spike", &KLogImporter::ReadSpike},
        {"Dominant", &KLogImporter::ReadDominantSignal},
        {"WakeupFrame", &KLogImporter::ReadWakeup},
        {"Unexpected", &KLogImporter::ReadUnexpectedWakeup},
        {"Baudrate", &KLogImporter::ReadBaudrate},
        {"SlaveTimeout", &KLogImporter::ReadSlaveTimeout},
        {"SchedModChng", &KLogImporter::ReadSchedulerModeChange},
        {"SleepModeEvent", &KLogImporter::ReadSleepMode},
        {"DisturbanceEvent", &KLogImporter::ReadDisturbance},
        {"Statistic", &KLogImporter::ReadStatistic},
    }};
    const std::string_view word = mTokens.PeekNextString();
    const auto kind = std::ranges::find(kKinds, word, &decltype(kKinds)::value_type::first);
    if (kind == kKinds.end()) {
        ReadFrameEvent();
        return;
    }
    // A reader moves mTokens, and a second attempt has to begin at the word itself.
    const KTokens start = mTokens;
    try {
        // The readers dispatch only after Finish has accepted the line, so a failed attempt has
        // sent no event.
        mTokens.Accept(word);
        (this->*kind->second)();
    } catch (const KBadLine&) {
        // Nothing keeps a database from calling a frame "Baudrate".
        if (FindFrame(word) == nullptr) {
            throw;
        }
        mTokens = start;
        ReadFrameEvent();
    }
}

std::uint8_t KLogImporter::ReadIdOrName() {
    // An identifier is padded to its column and a name is not, which tells 0x0A from a frame that is called "A".
    constexpr std::string_view kPadding = "        ";
    const std::string_view rest = mTokens.GetRest();
    std::string_view word;
    mTokens >> word;
    const auto id = ParseNumber<std::uint8_t>(word, mBase);
    // In a hexadecimal log, "A" with the full padding behind it is identifier 10. With less, it is
    // looked up as a name first and still counts as 10 if no frame is called that.
    if (!id || !rest.substr(word.size()).starts_with(kPadding)) {
        if (const TarnLib::ILINFrame* pFrame = FindFrame(word)) {
            Require(pFrame->GetId() <= kLinMaxFrameId, "a frame with an identifier from 0 to 63");
            return pFrame->GetId();
        }
    }
    if (!id && LooksLikeName(word)) {
        const bool hasDatabase = GetLinBusForChannel(mChannel) != nullptr;
        throw KBadLine(fmt::format(R"("{}" is no kind of event, and channel {} has no {})", word, mChannel,
                                   hasDatabase ? "frame of that name" : "--ldf that could name frames"));
    }
    Require(id && *id <= kLinMaxFrameId, "a kind of event or an identifier from 0 to 63");
    return *id;
}

// Gives null without a database as well, so callers that need to tell the two cases apart have to
// ask for the bus themselves.
const TarnLib::ILINFrame* KLogImporter::FindFrame(std::string_view name) const {
    const TarnLib::ILINBus* pBus = GetLinBusForChannel(mChannel);
    return pBus != nullptr ? pBus->GetFrames().Find(SymbolPartOf(name)) : nullptr;
}

// Stops before the word it finds, so that the caller can still accept it. An empty list skips all
// that is left of the line.
void KLogImporter::SkipTo(std::initializer_list<std::string_view> words) {
    const auto comesNext = [this](std::string_view word) { return mTokens.NextIs(word); };
    for (std::string_view skipped; !mTokens.EndOrError() && std::ranges::none_of(words, comesNext);) {
        mTokens >> skipped;
    }
}

bool KLogImporter::ReadIsTx() {
    const bool isTx = mTokens.Accept("Tx");
    Require(isTx || mTokens.Accept("Rx"), "Rx or Tx");
    return isTx;
}

void KLogImporter::Reject(std::string_view what) const {
    // The stream may already have moved past the field that failed, hence "near".
    throw KBadLine(fmt::format("expected {} near column {}", what, mTokens.GetPosition() + 1));
}

void KLogImporter::RejectFields(std::initializer_list<KLoggedField> fields) const {
    std::string what;
    for (const KLoggedField& field : fields) {
        fmt::format_to(std::back_inserter(what), R"({}"{}"{}{})", what.empty() ? "" : " and ", field.Keyword(),
                       field.mValue.empty() ? "" : " with ", field.mValue);
    }
    Reject(what);
}
