#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "host/measurement/RuntimeNode.h"
#include "lin/log/LinLogReaderHelper.h"
#include "lin/log/LoggedFields.h"
#include "linhost/log/LineReader.h"

/// How every object of a binary log begins, and what is said when one is given in place of a text log.
inline constexpr std::string_view kBinaryLogSignature = "LOBJ";
inline constexpr std::string_view kBinaryLogComplaint = "this is a binary log; only text logs can be read";

/// Says what is wrong with a line of a log.
class KBadLine : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Makes events of the lines of a text log. Every field that the module writes has to be there, so that a line which
/// was cut short never passes for a whole one.
class KLogImporter {
public:
    /// The databases have to be loaded. `dispatcher` has to outlive it.
    explicit KLogImporter(IEventDispatcher& dispatcher);

    /// Dispatches the line's event; comments and empty lines have none. Throws KBadLine, and then the line has had no
    /// effect.
    void Import(const KLineReader::KLine& line);

private:
    using KTokens = KLinLogReaderHelper::KTokens;
    using KReadFields = void (KLogImporter::*)();

    // Recognising a line
    void ImportComment(std::string_view text);
    void ReadChannel();
    void ReadEvent();
    std::uint8_t ReadIdOrName();
    const TarnLib::ILINFrame* FindFrame(std::string_view name) const;

    // The lines about a frame, from behind the word that tells their kind
    void ReadFrameEvent();
    void ReadMessage(std::uint8_t id);
    void ReadCRCError(std::uint8_t id);
    void ReadSendError(std::uint8_t id);
    void ReadReceiveError(std::uint8_t id, std::int8_t dlc);
    void ReadShortOrSlowResponse(std::uint8_t id, std::int8_t dlc);
    void ReadChecksumInfo(std::uint8_t id);
    void ReadDLCInfo(std::uint8_t id);

    // Their common parts
    template <typename Record>
    std::uint16_t ReadCompleteFrame(Record& record);
    template <typename Record>
    void ReadSlaveIfAny(Record& record);
    template <typename Record>
    void ReadTiming(Record& record);
    void ReadBytes(std::span<std::uint8_t> bytes);
    void ReadBusPart(KILinBusEvent& record);
    void ReadSyncPart(KILinSynchFieldEvent& record);
    void ReadBusTail(KILinMessageDescriptor& record);
    void ReadByteEnds(KILinDatabyteTimestampEvent& record, std::size_t count);
    void ReadHeaderRate(KILinDatabyteTimestampEvent& record);
    void ReadChecksumModel(KILinMessageDescriptor& record);
    void ClassifyResponse(KILinMessage& frame) const;
    bool IsETF(std::uint8_t id) const { return mHelper.IsETF(mChannel - 1U, id); }

    // The other lines, likewise
    void ReadErrorOutsideFrame() { ReadReceiveError(kLinNoFrameId, kLinUnknownDlc); }
    void ReadSyncError();
    void ReadSpike();
    void ReadDominantSignal();
    void ReadWakeup();
    void ReadUnexpectedWakeup();
    void ReadBaudrate();
    void ReadSlaveTimeout();
    void ReadSchedulerModeChange();
    void ReadSleepMode();
    void ReadDisturbance();
    void ReadStatistic();

    /// Reads the items as KLineScanner::Match does, and says that `pWhat` was expected if they are not there.
    template <typename... Items>
    [[gnu::always_inline]] void ReadDecimal(const char* pWhat, Items&&... items) {
        mTokens.SetIntegerMode(10);
        Require(mTokens.Match(items...), pWhat);
    }

    /// The same for numbers in the base of the log.
    template <typename... Items>
    [[gnu::always_inline]] void ReadInBase(const char* pWhat, Items&&... items) {
        mTokens.SetIntegerMode(mBase);
        Require(mTokens.Match(items...), pWhat);
    }

    /// Skips free text, up to the first of these words or the end.
    void SkipTo(std::initializer_list<std::string_view> words);

    /// False for "Rx", true for "Tx".
    bool ReadIsTx();

    void Require(bool isMet, const char* pWhat) const {
        if (!isMet) [[unlikely]] {
            Reject(pWhat);
        }
    }
    /// The same for fields that the module writes, which the message names as the writer spells them.
    void RequireFields(bool isMet, std::initializer_list<KLoggedField> fields) const {
        if (!isMet) [[unlikely]] {
            RejectFields(fields);
        }
    }
    [[noreturn]] void Reject(std::string_view what) const;
    [[noreturn]] void RejectFields(std::initializer_list<KLoggedField> fields) const;

    /// Completes the record with the line's time and channel, if nothing is left of the line.
    void Finish(KILinEvent& record) const {
        Require(mTokens.End(), "the end of the line");
        record.mTimeStamp = mTime;
        record.mChannel = mChannel;
    }

    template <typename Event>
    void Dispatch(typename Event::KRecord& record) {
        KAnlyzEventData anlyzData;
        Event event(&record, &anlyzData);
        mDispatcher.MainDispatcher(event);
    }

    template <typename Event>
    void FinishAndDispatch(typename Event::KRecord& record) {
        Finish(record);
        Dispatch<Event>(record);
    }

    IEventDispatcher& mDispatcher;
    KLinLogReaderHelper mHelper;
    int mBase = 16;
    KChannelTable<bool> mIsAwake;  ///< As the last sleep-mode line has left the bus.

    // Of the current line
    KTokens mTokens{{}};
    std::int64_t mTime = 0;
    KChannel mChannel = kNoChannel;
};
