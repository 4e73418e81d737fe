// The importer's lines about frames and their errors.

#include <cmath>

#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/LinChecksumModelManager.h"
#include "lin/event/LinEvents.h"
#include "lin/log/LoggedFields.h"
#include "linhost/log/LogImporter.h"

using namespace NLoggedFields;

namespace {

/// Stands for all values that are no model, which a line gives as "error".
constexpr auto kFaultyChecksumModel = static_cast<KLinChecksumModel>(2);

/// Marks the checksum as fixed by hand unless it is the one that will be computed once replay has completed the
/// frame's model. The first frame of an identifier may teach either model.
void SetChecksum(KILinMessage& frame, std::uint8_t checksum) {
    using enum KLinChecksumModel;
    // Works on the channel, the identifier and the data in the frame, so these have to be filled
    // in before SetChecksum is called.
    const auto fits = [&](KLinChecksumModel model) {
        return checksum == KILinMessage::CalcChecksum(frame.mChannel, frame.mId, frame.GetValidBytes(), model);
    };
    // True if neither the line nor the manager knows the model. Then there is no single sum to
    // compare with, and a match with either model will do.
    const bool teachesModel =
        frame.mChecksumModel == kUnknown && IsValidLinChannelNumber(frame.mChannel) &&
        frame.mId <= kLinMaxSignalFrameId &&
        KLinChecksumModelManager::GetInstance().GetChecksumModel(frame.mChannel, frame.mId) == kUnknown;
    const bool isComputed = teachesModel ? fits(kClassic) || fits(kEnhanced) : fits(frame.mChecksumModel);
    // The mark is added to the checksum from the line and doesn't replace it.
    frame.mChecksum = isComputed ? checksum : checksum | KILinMessage::kManualChecksum;
}

}  // namespace

void KLogImporter::ReadFrameEvent() {
    const std::uint8_t id = ReadIdOrName();
    // The direction is only looked at, since ReadCompleteFrame reads it itself. The words for the
    // other kinds are consumed, as their readers start behind them.
    if (mTokens.NextIs("Rx") || mTokens.NextIs("Tx")) {
        ReadMessage(id);
    } else if (mTokens.Accept("CSErr")) {
        ReadCRCError(id);
    } else if (mTokens.Accept("TransmErr")) {
        ReadSendError(id);
    } else if (mTokens.Accept("CSInfo")) {
        ReadChecksumInfo(id);
    } else if (mTokens.Accept("DlcInfo")) {
        ReadDLCInfo(id);
    } else {
        // A number may be the length in an error line or the start of a message without a
        // direction, and only the word behind it tells which. For a message the stream is put
        // back, so that ReadCompleteFrame reads the length again.
        const KTokens start = mTokens;
        std::int8_t dlc = 0;
        ReadDecimal("a direction or a kind of event", dlc);
        // The lower bound lets error lines have an unknown length. Messages are checked once more,
        // with 0 as the lower bound.
        Require(dlc >= kLinUnknownDlc && dlc <= kLinMaxDataBytes, "a length from 0 to 8");
        if (mTokens.Accept("RcvError:")) {
            ReadReceiveError(id, dlc);
        } else if (mTokens.Accept("ShortOrSlowResponse:")) {
            ReadShortOrSlowResponse(id, dlc);
        } else {
            mTokens = start;
            ReadMessage(id);
        }
    }
}

void KLogImporter::ReadBytes(std::span<std::uint8_t> bytes) {
    // An empty span reads nothing, so callers need no special case for a length of 0.
    for (std::uint8_t& byte : bytes) {
        ReadInBase("a data byte", byte);
    }
}

template <typename Record>
void KLogImporter::ReadSlaveIfAny(Record& record) {
    // The slave is optional; without it the record keeps its initial values.
    if (mTokens.Accept("slave")) {
        ReadDecimal("a slave and its state", "=", record.mFSMId, "state =", record.mFSMState);
    }
}

template <typename Record>
void KLogImporter::ReadTiming(Record& record) {
    RequireFields(mHelper.ParseLinTimingInBits(mTokens, record.mHeaderTime, record.mFullTime),
                  {kHeaderTime, kFullTime});
}

void KLogImporter::ReadBusPart(KILinBusEvent& record) {
    RequireFields(mHelper.ParseLINBusEventData(mTokens, record), {kStartOfFrame, kBaudrate});
}

// ReadBusPart, ReadSyncPart and ReadBusTail each begin with the one before, in the order of the
// fields in the line. A reader calls just one of them, or the first fields would be asked for
// twice.
void KLogImporter::ReadSyncPart(KILinSynchFieldEvent& record) {
    ReadBusPart(record);
    RequireFields(mHelper.ParseLINSyncFieldEventData(mTokens, record), {kSyncBreak});
}

void KLogImporter::ReadBusTail(KILinMessageDescriptor& record) {
    ReadSyncPart(record);
    RequireFields(mHelper.ParseLINSubidentifier(mTokens, record), {kSubIdentifier});
}

void KLogImporter::ReadByteEnds(KILinDatabyteTimestampEvent& record, std::size_t count) {
    const bool isRead = mHelper.ParseLINDatabyteTimestampEventData(mTokens, record, true, static_cast<int>(count));
    // Without byte ends the line has only the end of the header, so the message mustn't ask for
    // more.
    if (count == 0) {
        RequireFields(isRead, {kEndOfHeader});
    } else {
        RequireFields(isRead, {kEndOfHeader, kByteEnds});
    }
}

void KLogImporter::ReadHeaderRate(KILinDatabyteTimestampEvent& record) {
    if (const KTokens start = mTokens; !mHelper.ParseLINMeasuredHeaderBaudrate(mTokens, record)) {
        // The helper stops short of 100000 bit/s, but a slave may be flashed at more.
        mTokens = start;
        // Read straight into the record, so the checks come afterwards. NaN fails the comparison
        // with 0, and infinity needs the test of its own.
        double& rate = record.mMeasuredHeaderBaudrate;
        RequireFields(
            mTokens.Accept(kHeaderBaudrate.Keyword()) && mTokens.Match("=", rate) && rate >= 0 && std::isfinite(rate),
            {kHeaderBaudrate});
    }
    RequireFields(mHelper.ParseLINEarlyStopbitOffset(mTokens, record), {kHeaderOffset});
}

void KLogImporter::ReadChecksumModel(KILinMessageDescriptor& record) {
    if (const KTokens start = mTokens; !mHelper.ParseLINChecksumModel(mTokens, record.mChecksumModel)) {
        // The failed attempt may have moved the stream, so "error" is looked for from the start of
        // the field.
        mTokens = start;
        RequireFields(mTokens.Accept(kChecksumModel.Keyword()) && mTokens.Match("= error"), {kChecksumModel});
        record.mChecksumModel = kFaultyChecksumModel;
    }
}

/// All from the direction to the end of the line. Gives the checksum.
template <typename Record>
std::uint16_t KLogImporter::ReadCompleteFrame(Record& record) {
    using enum KLinDirection;
    // kAny is for lines that begin with the length, which ReadFrameEvent passes on as messages.
    record.mDir = mTokens.Accept("Rx") ? kRx : mTokens.Accept("Tx") ? kTx : kAny;
    ReadDecimal("a length from 0 to 8", record.mDlc);
    // Has to come before GetValidBytes, whose size decides how many data bytes and byte ends are
    // read below.
    Require(record.mDlc >= 0 && record.mDlc <= kLinMaxDataBytes, "a length from 0 to 8");
    const std::size_t length = record.GetValidBytes().size();
    ReadBytes(std::span(record.mData).first(length));
    ReadSlaveIfAny(record);
    // A message has a checksum of one byte, so the cast in ReadMessage loses nothing. The record
    // of a checksum error gets 16 bits.
    std::conditional_t<std::is_same_v<Record, KILinMessage>, std::uint8_t, std::uint16_t> checksum = 0;
    ReadInBase(R"("checksum" with a byte)", "checksum =", checksum);
    ReadTiming(record);
    if (!mTokens.NextIs(kStartOfFrame.Keyword())) {
        SkipTo({kStartOfFrame.Keyword()});  // The 5.2-compatible fields only repeat what follows.
    }
    ReadBusTail(record);
    ReadByteEnds(record, length);
    ReadDecimal(R"("sim" with a flag)", "sim =", record.mSimulated);
    if (length == 0) {
        // The helper would drop the time.
        RequireFields(mTokens.Accept(kEndOfFrame.Keyword()) && mTokens.Match("="), {kEndOfFrame});
        // The end of a frame without data goes to index 1, which is also where the comparison with
        // the line's time below looks for it.
        record.mByteTimestamps[1] = KLinLogReaderHelper::ParseTimestamp(mTokens);
    } else {
        RequireFields(mHelper.ParseLINEndOfFrame(mTokens, record), {kEndOfFrame});
    }
    RequireFields(mHelper.ParseLINResponseBaudrate(mTokens, record), {kResponseBaudrate});
    ReadHeaderRate(record);
    RequireFields(mHelper.ParseLINEarlyStopbitOffsetResponse(mTokens, record), {kResponseOffset});
    ReadChecksumModel(record);
    Finish(record);

    // Comes after Finish, so that the record has its time and channel, and a line with something
    // left over never gets this far.
    mHelper.ConsumeFlags(&record);
    // Only a frame whose length had to be measured ends before its event, even if the log lacks the info line.
    if (length < kLinMaxDataBytes && record.mByteTimestamps[length + 1] != mTime) {
        // For a frame of 2 bytes the end is looked up at index 3. A frame of full length is left
        // out, because no further byte could follow and nothing had to be measured.
        record.mMeasuredFlags |= kLinMeasuredDlc;
    }
    return checksum;
}

void KLogImporter::ClassifyResponse(KILinMessage& frame) const {
    if (!IsETF(frame.mId)) {
        return;
    }
    frame.mETF = 1;
    // With a length of 0 the first element holds nothing from the line, so the helper isn't asked
    // and the frame counts as a collision. The helper counts channels from 0, so channel 1 is
    // passed as 0.
    if (frame.mDlc > 0 && mHelper.IsAssocWithETF(mChannel - 1U, frame.mId, frame.mData.front())) {
        frame.mETFId = frame.mId;
    } else {
        frame.mETFAssocIndex = KILinMessage::kETFCollision;
    }
}

void KLogImporter::ReadMessage(std::uint8_t id) {
    KILinMessage record;
    record.mId = id;
    const auto checksum = static_cast<std::uint8_t>(ReadCompleteFrame(record));
    // Has to follow ReadCompleteFrame, which fills in the data, the checksum model and, through
    // Finish, the channel.
    SetChecksum(record, checksum);
    ClassifyResponse(record);
    mHelper.DiagnosticDataHandling(&record);
    Dispatch<KLinMessage>(record);
}

void KLogImporter::ReadCRCError(std::uint8_t id) {
    KILinCRCError record(id);
    // Stored as it was read, without the comparison that SetChecksum makes for messages.
    record.mCRC = ReadCompleteFrame(record);
    Dispatch<KLinCRCError>(record);
}

void KLogImporter::ReadSendError(std::uint8_t id) {
    KILinSendError record(id);
    ReadSlaveIfAny(record);
    ReadTiming(record);
    ReadBusTail(record);
    // This kind of line has no data, so the end of the header is all that is asked for.
    ReadByteEnds(record, 0);
    ReadHeaderRate(record);
    ReadChecksumModel(record);
    record.mETF = IsETF(id);
    // The line doesn't say how many bytes were awaited.
    if (const auto* pFrame = FindLinFrameById(id, LinAppChannel(mChannel))) {
        // If no frame is found, the length stays as the constructor left it.
        record.mDlc = static_cast<std::int8_t>(pFrame->GetLength());
    }
    FinishAndDispatch<KLinSendError>(record);
}

// Serves errors outside a frame too; these come with kLinNoFrameId and kLinUnknownDlc.
void KLogImporter::ReadReceiveError(std::uint8_t id, std::int8_t dlc) {
    KILinReceiveError record(id);
    record.mDlc = dlc;
    // Not every description can be read back, and the state reason says the same.
    SkipTo({"char", "slave", "StateReason"});
    if (mTokens.Accept("char")) {
        ReadInBase(R"("char" with a byte)", "=", record.mOffendingByte);
    }
    ReadSlaveIfAny(record);
    ReadInBase(R"("StateReason" with a byte)", "StateReason =", record.mStateReason);
    ReadDecimal(R"("ShortError", "DlcTimeout" and "HasDatabytes")", "ShortError =", record.mShortError,
                "DlcTimeout =", record.mTimeoutDuringDlcDetection, "HasDatabytes =", record.mHasDatabytes);
    // The number of bytes is worked out from the record as filled so far, so the state reason and
    // the flags have to be read before.
    ReadBytes(std::span(record.mData).first(CountLoggedBytes(record)));
    ReadBusTail(record);
    // Some errors are logged without an end of header, and then the byte ends are missing as well.
    if (HasLoggedEndOfHeader(record)) {
        ReadByteEnds(record, CountLoggedByteEnds(record));
    }
    RequireFields(mHelper.ParseLINResponseBaudrate(mTokens, record), {kResponseBaudrate});
    RequireFields(mHelper.ParseLINEarlyStopbitOffsetResponse(mTokens, record), {kResponseOffset});
    ReadHeaderRate(record);
    ReadChecksumModel(record);
    // The range is tested first, so that IsETF is asked only about real identifiers.
    record.mETF = id <= kLinMaxFrameId && IsETF(id);
    record.mEndOfErrorTime = mTime;
    FinishAndDispatch<KLinReceiveError>(record);
}

void KLogImporter::ReadShortOrSlowResponse(std::uint8_t id, std::int8_t dlc) {
    KILinShortOrSlowResponse record;
    record.mId = id;
    record.mDlc = dlc;
    ReadDecimal(R"("NumRespBytes" with a number)", "NumRespBytes =", record.mNumberOfRespBytes);
    // Taking more elements than the array has would be undefined, so the count is checked before
    // the span is cut.
    Require(record.mNumberOfRespBytes <= record.mRespBytes.size(), "at most 9 bytes");
    ReadBytes(std::span(record.mRespBytes).first(record.mNumberOfRespBytes));
    ReadDecimal(R"("SlowResponse" and "InterruptedByBreak")", "SlowResponse =", record.mSlowResponse,
                "InterruptedByBreak =", record.mInterruptedByBreak);
    ReadBusTail(record);
    ReadByteEnds(record, CountLoggedByteEnds(record));
    if (record.mNumberOfRespBytes != 0 && CountLoggedByteEnds(record) == 0) {
        // The bytes came, but not one of their ends.
        RequireFields(mTokens.Accept(kByteEnds.Keyword()) && mTokens.Match("="), {{kByteEnds.mText, {}}});
    }
    ReadHeaderRate(record);
    ReadChecksumModel(record);
    FinishAndDispatch<KLinShortOrSlowResponse>(record);
}

void KLogImporter::ReadChecksumInfo(std::uint8_t id) {
    KILinChecksumInfo record;
    record.mId = id;
    std::string_view model;
    // Matches lines such as "Using enhanced checksum". The middle word is taken as it is, so it
    // has to be compared afterwards.
    Require(mTokens.Match("Using", model, "checksum") && (model == "classic" || model == "enhanced"),
            "the checksum model in use");
    record.mModel = model == "classic" ? KLinChecksumModel::kClassic : KLinChecksumModel::kEnhanced;
    Finish(record);
    // The helper is given the record between Finish and Dispatch: it then has its channel and
    // time, and a line that was refused leaves no trace in the helper.
    mHelper.SetCSInfoData(&record);
    Dispatch<KLinChecksumInfo>(record);
}

void KLogImporter::ReadDLCInfo(std::uint8_t id) {
    KILinDLCInfo record;
    record.mId = id;
    ReadDecimal("a length", record.mDlc);
    Finish(record);
    // Same order as in ReadChecksumInfo, for the same reason.
    mHelper.SetDlcInfoData(&record);
    Dispatch<KLinDLCInfo>(record);
}
