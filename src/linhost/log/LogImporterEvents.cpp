// The importer's lines about the events that belong to no frame's transfer.

#include <bit>
#include <cmath>

#include "host/setup/ChipLINConfiguration.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/event/LinEvents.h"
#include "linhost/log/LogImporter.h"

namespace {

constexpr std::int64_t kNanosecondsPerMicrosecond = 1000;
// As a double it makes the products below floating-point, so they can't overflow an integer.
constexpr double kNanosecondsPerSecond = 1e9;

// Each stands for all values that have no name, which a line doesn't tell apart.
constexpr auto kUnnamedSleepReason = static_cast<KILinSleepModeEvent::KReason>(kLinUnsetByte);
constexpr auto kUnnamedDisturbance = static_cast<KILinBitDisturbanceEvent::KDisturbanceType>(kLinUnsetByte);

/// Two lines are worded by the channel's protocol. Where no database names it, they are all there is to go by.
void LearnProtocol(KChannel channel, bool isLin1) {
    // What a database says about the channel takes precedence over the wording of a line.
    if (!IsValidLinChannelNumber(channel) || GetLinBusForChannel(channel) != nullptr) {
        return;
    }
    using enum TarnLib::LINBaseProtocolVersion;
    KChipLINSettings settings = KChipLINConfiguration::Instance().GetSettings(channel);
    // Settings that already suit the wording stay as they are, so a version below k1_3 isn't
    // raised to it. Otherwise one version has to stand for its whole group, as the line doesn't
    // tell more.
    if (isLin1 != (settings.mProtocolVersion <= k1_3)) {
        settings.mProtocolVersion = isLin1 ? k1_3 : k2_2;
        KChipLINConfiguration::Instance().SetSettings(channel, settings);
    }
}

// The line of an unexpected wake-up has either the width of the pulse or the character that it reads as, whichever
// suits the channel's protocol. The record has both, so the one is worked out from the other: the pulse covers the
// start bit and the low bits that are 0.

std::int64_t WidthOfSignal(std::uint8_t signal, std::uint32_t baudrate) {
    // The signal 0xF0 has four low zeros, so with the start bit the pulse is 5 bits long, which is
    // 250000 ns at 20000 baud. For the signal 0 the count of zeros is 8, which makes 9 bits.
    const int bits = 1 + std::countr_zero(signal);
    return baudrate != 0 ? static_cast<std::int64_t>(bits * kNanosecondsPerSecond / baudrate) : 0;
}

std::uint8_t SignalOfWidth(std::int64_t width, std::uint32_t baudrate) {
    // The way back: 250000 ns at 20000 baud are 5 bits, so 0xFF is shifted by 4 and cut to 0xF0.
    // The clamp keeps the shift from 0 to 8; a width or a baud rate of 0 would otherwise ask for a
    // shift by -1, which is undefined.
    const double bits = std::round(static_cast<double>(width) * baudrate / kNanosecondsPerSecond);
    return static_cast<std::uint8_t>(0xFF << static_cast<int>(std::clamp(bits - 1, 0.0, 8.0)));
}

}  // namespace

void KLogImporter::ReadSyncError() {
    KILinSyncError record;
    // Read one by one, so that the column in the message lies near the interval that is missing.
    for (std::uint16_t& difference : record.mTimeDiffs) {
        ReadDecimal("four intervals", difference);
    }
    ReadSyncPart(record);
    // The end of the error has no field of its own; the time of the line stands for it.
    record.mEndOfErrorTime = mTime;
    FinishAndDispatch<KLinSyncError>(record);
}

void KLogImporter::ReadSpike() {
    KILinSpikeEvent record;
    record.mInternal = ReadIsTx();
    // The width stays in microseconds, whereas the length of a dominant signal is converted to
    // nanoseconds.
    ReadDecimal("a width in microseconds", record.mWidth, "microseconds");
    ReadBusPart(record);
    FinishAndDispatch<KLinSpikeEvent>(record);
}

void KLogImporter::ReadDominantSignal() {
    // In the order of their types. Any other type is logged as blanks.
    constexpr std::array<std::string_view, 3> kStates{"detected", "continuing", "finished"};
    KILinLongDominantSignal record;
    Require(mTokens.Accept("signal"), R"("Dominant signal")");
    // The search consumes the word that it finds. If there is none, the index is 3, one past the
    // named types, and this is no error. A misspelt word still fails, because the next read wants
    // a number there.
    const auto state = std::ranges::find_if(kStates, [this](std::string_view word) { return mTokens.Accept(word); });
    record.mDomSigType = static_cast<KILinLongDominantSignal::KType>(state - kStates.begin());
    ReadDecimal("a length in microseconds", record.mLength, "microseconds");
    record.mLength = SaturatingMultiply(record.mLength, kNanosecondsPerMicrosecond);
    ReadBusPart(record);
    FinishAndDispatch<KLinLongDominantSignal>(record);
}

void KLogImporter::ReadWakeup() {
    KILinWakeupEvent record;
    // The flag has the opposite sense of the one for spikes: here "Rx" sets it, there "Tx" does.
    record.mExternal = !ReadIsTx();
    ReadInBase("the wake-up signal", record.mSignal);
    ReadBusPart(record);
    std::uint32_t lengthCode = 0;
    ReadDecimal(R"("LengthCode" with a number)", "LengthCode =", lengthCode);
    record.mLengthInfo = static_cast<KILinWakeupEvent::KLengthInfo>(lengthCode);
    // The line doesn't give the width, but the event is stamped at the end of the pulse.
    const std::int64_t width = TimeBetween(record.mStartOfFrame, mTime) / kNanosecondsPerMicrosecond;
    record.mWidth = SaturatingCast<std::uint32_t>(static_cast<double>(width));
    FinishAndDispatch<KLinWakeupEvent>(record);
}

void KLogImporter::ReadUnexpectedWakeup() {
    KILinUnexpectedWakeupEvent record;
    Require(mTokens.Accept("wakeup:"), R"("Unexpected wakeup:")");
    const bool hasSignal = mTokens.Accept("Signal");
    // The two forms differ in what is read and what is worked out. In both, ReadBusPart has to run
    // before the conversion, which needs the baud rate.
    if (hasSignal) {
        ReadInBase("the wake-up signal", "=", record.mSignal);
        ReadBusPart(record);
        record.mWidth = WidthOfSignal(record.mSignal, record.mChannelBaudrate);
    } else {
        ReadDecimal("a signal or a width", "approx.", record.mWidth, "us");
        Require(record.mWidth >= 0, "a width that is not negative");
        ReadBusPart(record);
        // SignalOfWidth takes nanoseconds, so the width is scaled before the call: 250 us become
        // 250000.
        record.mWidth = SaturatingMultiply(record.mWidth, kNanosecondsPerMicrosecond);
        record.mSignal = SignalOfWidth(record.mWidth, record.mChannelBaudrate);
    }
    // Finish and Dispatch are called separately here, so that a line which is refused changes no
    // settings, and the settings are up to date when the event goes out.
    Finish(record);
    LearnProtocol(mChannel, hasSignal);
    Dispatch<KLinUnexpectedWakeupEvent>(record);
}

void KLogImporter::ReadBaudrate() {
    KILinBaudrateEvent record;
    std::uint32_t baudrate = 0;
    ReadDecimal("a baud rate", baudrate);
    record.mBaudrate = static_cast<std::int32_t>(baudrate);
    FinishAndDispatch<KLinBaudrateEvent>(record);
}

void KLogImporter::ReadSlaveTimeout() {
    KILinSlaveTimeout record;
    ReadDecimal("a slave and its two states", "slave-id =", record.mSlaveId, "current state =", record.mState,
                "following state =", record.mFollowState);
    FinishAndDispatch<KLinSlaveTimeout>(record);
}

void KLogImporter::ReadSchedulerModeChange() {
    KILinSchedulerModeChange record;
    // Three reads rather than one let the message name the part that is missing.
    ReadDecimal("the prior and the next scheduler mode", "prior scheduler mode =", record.mOldMode,
                "next scheduler mode =", record.mNewMode);
    ReadDecimal("the prior and the next scheduler slot", "prior scheduler slot =", record.mOldSlot,
                "next scheduler slot =", record.mNewSlot);
    ReadDecimal(R"("first after wake-up" with a flag)", "first after wake-up =", record.mFirstEventAfterWakeUp);
    FinishAndDispatch<KLinSchedulerModeChange>(record);
}

void KLogImporter::ReadSleepMode() {
    KILinSleepModeEvent record;
    ReadDecimal("a flag for an external cause", record.mExternal);
    // Only looks at the text; the stream stays in front of the explanation.
    const std::string_view explanation = mTokens.GetRest();
    // Without an explanation all that is known is that the state has changed.
    bool wasAwake = mIsAwake.ValueOr(mChannel, false);
    // The state is taken to toggle. A channel without an earlier sleep-mode line counts as asleep,
    // so its first line without an explanation reads as waking up.
    bool isAwake = !wasAwake;
    bool isImpliedExternal = false;
    record.mReason = kUnnamedSleepReason;
    // The test for a missing explanation comes first, so that the parser isn't called and the
    // values set above stand.
    Require(explanation.starts_with(KLinSleepModeEvent::kNoExplanation) ||
                KLinSleepModeEvent::ParseExplanationString(explanation, wasAwake, isAwake, isImpliedExternal,
                                                           record.mReason),
            "an explanation of the change");
    record.mWasAwake = wasAwake;
    record.mIsAwake = isAwake;
    // The next line of this channel that has no explanation starts from this state.
    mIsAwake.Set(mChannel, isAwake);
    if (record.mReason == KILinSleepModeEvent::KReason::kExternalWakeup) {
        // Wording that leaves out bus traffic as a cause is taken for the older protocol.
        LearnProtocol(mChannel, explanation.find("or bus traffic") == std::string_view::npos);
    }
    // The explanation was never taken from the stream, and Finish accepts nothing but the end of
    // the line.
    SkipTo({});
    FinishAndDispatch<KLinSleepModeEvent>(record);
}

void KLogImporter::ReadDisturbance() {
    KILinBitDisturbanceEvent record;
    Require(mTokens.Match("Type ="), "a type of disturbance");
    record.mDisturbanceType = kUnnamedDisturbance;
    // A type without a name is logged as nothing, so that "ByteIndex" follows at once and the
    // value set above stays.
    if (!mTokens.NextIs("ByteIndex")) {
        std::string_view type;
        Require(mTokens.Match(type) && KLinBitDisturbanceEvent::DisturbanceStringIsValid(type),
                "a type of disturbance");
        record.mDisturbanceType = KLinBitDisturbanceEvent::String2DisturbanceType(type);
    }
    ReadDecimal("the place and the length of the disturbance", "ByteIndex =", record.mByteIndex,
                "BitIndex =", record.mBitIndex, "BitOffset =", record.mBitOffsetInSixteenthBits,
                "Length =", record.mDisturbanceLengthInSixteenthBits);
    // The headers are in the base of the log, while the numbers before them are decimal whatever
    // the base, hence the separate reads.
    ReadInBase("two headers", "Header =", record.mId, "Disturbing header =", record.mDisturbingFrameId);
    record.mReplayed = 1;
    FinishAndDispatch<KLinBitDisturbanceEvent>(record);
}

void KLogImporter::ReadStatistic() {
    KILinStatisticEvent record;
    KChannel channel = kNoChannel;
    ReadDecimal("a channel, a bus load and five counts", channel, record.mBusload, record.mBurstsTotal,
                record.mBurstsOverrun, record.mFramesSent, record.mFramesReceived, record.mFramesUnanswered);
    Finish(record);
    // The line names the channel among its values. Finish has just put in the one from the start
    // of the line, so this has to come after it.
    record.mChannel = channel;
    Dispatch<KLinStatisticEvent>(record);
}
