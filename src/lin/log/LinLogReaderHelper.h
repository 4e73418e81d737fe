#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "host/base/GlobalParameters.h"
#include "host/log/LineScanner.h"
#include "lin/base/Channel.h"
#include "lin/record/StateRecords.h"

namespace TarnLib {
class ILINBus;
class ILINFrame;
}  // namespace TarnLib

/// Helps the host's importer to read the LIN fields of a text log back into records, and knows what the lines don't
/// say: the databases' event-triggered and dynamic frames, and what earlier lines have announced.
///
/// Each parser reads one group of fields and has two forms. The text form starts at a position in the line and gives
/// the position after the group, or 0. The token form gives false, and takes nothing unless the group's first keyword
/// comes next. A parser that fails leaves the record alone.
class KLinLogReaderHelper {
public:
    using KTokens = ssReplacement::StrStreamReplacement;

    /// As the number of byte ends: as many as the record's DLC says.
    static constexpr int kCountFromDlc = -1;

    KLinLogReaderHelper();

    /// Only sub-identifiers follow it. Decimal until it is set.
    void SetNumberbase(KNumberBase base) { mNumberBase = base; }

    /// Reads the databases anew and forgets the read-by-identifier requests. Known sub-identifiers stay.
    void Init();

    // An index is the channel less one. All three give false for what is out of range.
    bool IsETF(std::uint32_t channelIndex, std::uint8_t id) const;
    bool IsAssocWithETF(std::uint32_t channelIndex, std::uint8_t etfId, std::uint8_t id) const;
    bool IsSubIdentifierValid(KChannel channel, std::uint8_t id, const KLinSubIdentifier& subIdentifier) const;

    // An info line says that the length or the model of the channel's next frame was measured. Null is ignored.
    void SetDlcInfoData(const KILinDLCInfo* pInfo);
    void SetCSInfoData(const KILinChecksumInfo* pInfo);
    void ConsumeFlags(KILinMessage* pFrame);
    void ConsumeFlags(KILinCRCError* pError);
    void ClearFlags(KChannel channel) { mPendingFlags.Set(channel, 0); }

    /// Notes what a read-by-identifier request asks for, and enters that into the responses that follow.
    void DiagnosticDataHandling(KILinMessage* pFrame);

    /// From seconds to ns: 0 for a negative time and for NaN, and saturated. Adds a twentieth of a ns to `seconds`, to
    /// make up for decimals that a double can't hold.
    static std::int64_t ParseTimestamp(double& seconds);
    static std::int64_t ParseTimestamp(std::istream& stream);
    /// A time that is written as the log writes it is read exactly, however late it is.
    template <KScanStyle style>
    static std::int64_t ParseTimestamp(KLineScanner<style>& stream) {
        if (const auto time = stream.AcceptNineDecimals()) [[likely]] {
            return *time;
        }
        double seconds = 0;
        stream >> seconds;
        return ParseTimestamp(seconds);
    }

    /// "SOF" and "BR". The text form searches for the group.
    std::size_t ParseLINBusEventData(std::string_view line, std::size_t position, KILinBusEvent& record) const;
    bool ParseLINBusEventData(KTokens& tokens, KILinBusEvent& record) const;

    /// "break".
    std::size_t ParseLINSyncFieldEventData(std::string_view line, std::size_t position,
                                           KILinSynchFieldEvent& record) const;
    bool ParseLINSyncFieldEventData(KTokens& tokens, KILinSynchFieldEvent& record) const;

    /// "subId". The text form searches for the group. Without one they give `position` and true.
    std::size_t ParseLINSubidentifier(std::string_view line, std::size_t position,
                                      KILinMessageDescriptor& record) const;
    bool ParseLINSubidentifier(KTokens& tokens, KILinMessageDescriptor& record) const;

    /// "EOH" and, if asked for and `count` is 1 to 8, "EOB". The stamps that are not read become 0.
    std::size_t ParseLINDatabyteTimestampEventData(std::string_view line, std::size_t position,
                                                   KILinDatabyteTimestampEvent& record, bool readsByteEnds,
                                                   int count = kCountFromDlc) const;
    bool ParseLINDatabyteTimestampEventData(KTokens& tokens, KILinDatabyteTimestampEvent& record, bool readsByteEnds,
                                            int count = kCountFromDlc) const;

    /// "EOF". It is stored only for a DLC of 1 to 7.
    std::size_t ParseLINEndOfFrame(std::string_view line, std::size_t position,
                                   KILinDatabyteTimestampEvent& record) const;
    bool ParseLINEndOfFrame(KTokens& tokens, KILinDatabyteTimestampEvent& record) const;

    /// "HBR", from 0 to below 100000.
    std::size_t ParseLINMeasuredHeaderBaudrate(std::string_view line, std::size_t position,
                                               KILinMessageDescriptor& record) const;
    bool ParseLINMeasuredHeaderBaudrate(KTokens& tokens, KILinMessageDescriptor& record) const;

    /// "HSO". A negative offset is stored as 0.
    std::size_t ParseLINEarlyStopbitOffset(std::string_view line, std::size_t position,
                                           KILinDatabyteTimestampEvent& record) const;
    bool ParseLINEarlyStopbitOffset(KTokens& tokens, KILinDatabyteTimestampEvent& record) const;

    /// "RBR", for a frame, a checksum error or a receive error.
    template <typename Record>
    std::size_t ParseLINResponseBaudrate(std::string_view line, std::size_t position, Record& record) const;
    template <typename Record>
    bool ParseLINResponseBaudrate(KTokens& tokens, Record& record) const;

    /// "RSO", for the same records. A negative offset is stored as 0.
    template <typename Record>
    std::size_t ParseLINEarlyStopbitOffsetResponse(std::string_view line, std::size_t position, Record& record) const;
    template <typename Record>
    bool ParseLINEarlyStopbitOffsetResponse(KTokens& tokens, Record& record) const;

    /// "CSM".
    std::size_t ParseLINChecksumModel(std::string_view line, std::size_t position, KLinChecksumModel& model) const;
    bool ParseLINChecksumModel(KTokens& tokens, KLinChecksumModel& model) const;

    /// "header time" and "full time"; a value above 255 is not stored. The text form searches for the group. The
    /// header time is stored even if the rest is wrong.
    std::size_t ParseLinTimingInBits(std::string_view line, std::size_t position, std::uint8_t& headerTime,
                                     std::uint8_t& fullTime) const;
    bool ParseLinTimingInBits(KTokens& tokens, std::uint8_t& headerTime, std::uint8_t& fullTime) const;

    /// Makes the state reason from the words that describe it; the record's DLC has to be set. Not every
    /// description that a log can hold is understood.
    bool ParseLINReceiveErrorDescription(KTokens& tokens, KILinReceiveError& record) const;

private:
    /// Bit n of a mask stands for identifier n.
    struct KEventTriggeredFrames {
        std::uint64_t mIds = 0;
        std::array<std::uint64_t, kLinMaxSignalFrameId + 1> mAssociatedIds{};
    };

    struct KSubIdentifierOrder {
        bool operator()(const KLinSubIdentifier& left, const KLinSubIdentifier& right) const;
    };

    void InitLinETFData();
    void InitLinApplyDBToChannel(const TarnLib::ILINBus& bus, KChannel channel);
    void AddSubIdentifiers(KChannel channel, const TarnLib::ILINFrame& frame);
    const KEventTriggeredFrames* FindEventTriggeredFrames(std::uint32_t channelIndex) const;
    void SetPendingFlag(const KILinEvent* pInfo, std::uint8_t flag);
    template <typename Record>
    void ConsumeFlags(Record* pRecord, std::uint8_t flags);

    KNumberBase mNumberBase = KNumberBase::kDecimal;
    KChannelTable<KEventTriggeredFrames> mEventTriggeredFrames;
    KChannelTable<std::map<std::uint8_t, std::set<KLinSubIdentifier, KSubIdentifierOrder>>> mSubIdentifiers;
    KChannelTable<std::uint8_t> mPendingFlags;  ///< As in a frame's mMeasuredFlags.
    KChannelTable<std::optional<std::uint8_t>> mReadByIdIdentifiers;
};
