/*
 * Supplies the texts for channel and checksum model and starts a log line with its time field. The
 * constructor sets the bounds that the printing methods of KAsciiLine work within, and
 * FindFrameName() decides between name and identifier.
 */
#include "lin/log/AsciiLine.h"

#include "lin/base/Channel.h"
#include "lin/event/DatabaseLinMessageId.h"

namespace {

/// What a placeholder leaves blank in place of a time.
constexpr std::size_t kPlaceholderIndent = 10;

// Built at compile time, so the views that FormatAsciiChannel() returns stay valid throughout the
// program.
constexpr auto kChannelTexts = [] {
    std::array<std::array<char, sizeof "L64">, kMaxLinChannels + 1> texts{};
    for (int channel = 0; auto& text : texts) {
        const auto tens = static_cast<char>('0' + channel / 10);
        const auto units = static_cast<char>('0' + channel % 10);
        // Channel 7 gives "L7" and channel 12 gives "L12". The zeros behind the text end it when
        // it is read as a string.
        text = channel < 10 ? std::array{'L', units, '\0', '\0'} : std::array{'L', tens, units, '\0'};
        ++channel;
    }
    return texts;
}();

}  // namespace

std::string_view FormatAsciiChannel(KChannel channel) {
    if (channel == 1) {
        return "Li";
    }
    return channel < kChannelTexts.size() ? kChannelTexts[channel].data() : "L*";
}

std::string_view ChecksumModelToString(KLinChecksumModel model) {
    switch (model) {
        case KLinChecksumModel::kClassic:
            return "classic";
        case KLinChecksumModel::kEnhanced:
            return "enhanced";
        case KLinChecksumModel::kUnknown:
            return "unknown";
    }
    // Reached only by a number that is none of the enumerators.
    return "error";
}

// The end is the last character and not the one behind it, which leaves room for the zero of
// Terminate() on a full line.
KAsciiLine::KAsciiLine(KLogLine& buffer, KLogFormat format, std::int64_t time, const KLinEvent& event)
    : mpNext(buffer.data()), mpEnd(&buffer.back()), mFormat(format), mChannel(event.GetChannel()) {
    // Has to come before the time is written, as later fields rely on blanks where they write
    // nothing.
    PrepareBuff(buffer);
    mpNext += event.IsPlaceholder() ? kPlaceholderIndent : printTimeNew(mpNext, time);
}

std::string KAsciiLine::FindFrameName(std::uint8_t id, const KLinSubIdentifier& subIdentifier) const {
    if (mFormat.mPrintMode != KPrintMode::kSymbolic) {
        // An empty name makes PrintHead() write the identifier.
        return {};
    }
    return KDatabaseLinMessageId(id, mChannel, subIdentifier, false).GetMessageName();
}
