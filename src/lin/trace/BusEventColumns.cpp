// The trace columns that every LIN event, every bus event and every frame header have.

#include <array>
#include <charconv>

#include <fmt/format.h>

#include "host/base/Check.h"
#include "host/base/Saturate.h"
#include "host/database/DBLibManager.h"
#include "host/setup/SimulationSetup.h"
#include "host/trace/TraceRuntime.h"
#include "lin/base/Channel.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/event/DatabaseLinMessageId.h"
#include "lin/event/LinMessage.h"
#include "lin/trace/CellWriter.h"
#include "lin/trace/LINTraceExtender.h"
#include "lin/trace/LINTraceLineEventSpecificData.h"
#include "lin/trace/TraceTexts.h"

using NLinCell::KColumnRow;
using enum KTraceControlColumn;

namespace {

// Nominal header length in bit times, the 100 % that FillHeaderTolerance measures against. In LIN
// it is made of 13 bits of break, 1 of delimiter and 20 for the sync field and the identifier.
constexpr double kHeaderBits = 34.0;
// A start bit, eight data bits and a stop bit.
constexpr std::int64_t kBitsPerByte = 10;
constexpr std::int64_t kSyncFieldAndIdBits = 2 * kBitsPerByte;

// The column tables must be constexpr with static storage: FillFromTable takes them as template
// arguments and builds its index from them at compile time. The lambdas capture nothing, so they
// convert to the plain function pointers of the rows.
constexpr std::array kLinEventColumns{
    KColumnRow<KLinEvent>{kChannel,
                          [](const KLinEvent& event, KTraceControlLineItem& item) {
                              const KChannel channel = event.GetChannel();
                              return NLinCell::Shown(item.mCell, std::uint32_t{channel},
                                                     NLinTrace::ChannelText(channel),
                                                     NLinCell::kShown | NTraceFormat::kPlainNumber);
                          }},
    KColumnRow<KLinEvent>{kBus,
                          [](const KLinEvent& event, KTraceControlLineItem& item) {
                              const ISSBus* pBus = GetSimulationSetupBusForLinChannelNumber(event.GetChannel());
                              // Without a bus in the simulation setup the cell stays empty; the
                              // null test must come before GetName.
                              return pBus != nullptr ? NLinCell::Text(item.mCell, pBus->GetName()) : 0;
                          }},
};

constexpr std::array kBusEventColumns{
    KColumnRow<KLinBusEvent>{kStartOfFrame,
                             [](const KLinBusEvent& event, KTraceControlLineItem& item) {
                                 return event.GetStartOfFrameAsStr(item, event.GetStartOfFrameNS());
                             }},
    KColumnRow<KLinBusEvent>{kBusIdle,
                             [](const KLinBusEvent& event, KTraceControlLineItem& item) {
                                 return event.GetBusIdleAsStr(item, event.GetStartOfFrameNS());
                             }},
};

// A length of 0 leaves the cell empty. Otherwise the cell holds the nanoseconds as its value,
// while its text gives microseconds and bits.
int FillSyncLength(const KLinSynchFieldEvent& event, KTraceControlLineItem& item, std::int64_t length) {
    return length != 0 ? NLinCell::Shown(item.mCell, length, event.PrintMicrosecondsAndBits(length)) : 0;
}

constexpr std::array kSynchFieldColumns{
    KColumnRow<KLinSynchFieldEvent>{kSyncBreak,
                                    [](const KLinSynchFieldEvent& event, KTraceControlLineItem& item) {
                                        return FillSyncLength(event, item, event.GetSynchBreakLengthNS());
                                    }},
    KColumnRow<KLinSynchFieldEvent>{kSyncDelimiter,
                                    [](const KLinSynchFieldEvent& event, KTraceControlLineItem& item) {
                                        return FillSyncLength(event, item, event.GetSynchDelimiterLengthNS());
                                    }},
};

// Shows the measured header baud rate, with its deviation in percent if the channel has a nominal
// rate. With 19200 nominal and 19392 measured, 19392 / 19200 * 100 - 100 gives 1.0.
int FillBaudrate(const KLinMessageDescriptor& event, KTraceControlLineItem& item) {
    const double baudrate = event.GetBestHeaderBaudrate();
    if (baudrate <= 0) {
        return 0;
    }
    const auto& nominalRates = gLinBaudrateList();
    const KChannel channel = event.GetChannel();
    // The list may be shorter than the channel number. Such a channel gets 0, as one without a
    // rate does, and 0 selects the text without deviation, so that nothing is divided by it.
    const std::uint32_t nominal = channel < nominalRates.size() ? nominalRates[channel] : 0;
    std::string text = nominal != 0 ? KLinBusEvent::PrintBaudrateWithDeviation(
                                          baudrate, NLinTrace::RoundToHundredths(baudrate / nominal * 100 - 100))
                                    : KLinBusEvent::PrintBaudrate(baudrate);
    // The value keeps the full precision of the measurement; only the deviation in the text is
    // rounded.
    return NLinCell::Shown(item.mCell, baudrate, std::move(text));
}

constexpr std::array kDescriptorColumns{
    KColumnRow<KLinMessageDescriptor>{
        kIdentifier,
        [](const KLinMessageDescriptor& event, KTraceControlLineItem& item) {
            const std::string_view dynamic = event.IsDynamicFrame() ? ", dynamic" : "";
            // The value is the bare identifier; the text adds the protected one, with its parity
            // bits. Identifier 16 reads "10 (PID: 50)" in hexadecimal and " 16 (PID:  80)" in
            // decimal, padded so that the numbers line up.
            return NLinCell::Shown(
                item.mCell, std::uint32_t{event.GetId()},
                gIsHex() ? fmt::format("{:02X} (PID: {:02X}{})", event.GetId(), event.GetIdWithParity(), dynamic)
                         : fmt::format("{:3} (PID: {:3}{})", event.GetId(), event.GetIdWithParity(), dynamic));
        }},
    KColumnRow<KLinMessageDescriptor>{kName,
                                      [](const KLinMessageDescriptor& event, KTraceControlLineItem& item) {
                                          return NLinCell::Text(item.mCell, event.GetDBNameAsString());
                                      }},
    KColumnRow<KLinMessageDescriptor>{kIdentifierShowingName,
                                      [](const KLinMessageDescriptor& event, KTraceControlLineItem& item) {
                                          // The number stays the value of the cell although the
                                          // name is shown. The cell counts as filled even if the
                                          // name is empty.
                                          item.mCell.SetUInt32(event.GetId());
                                          item.mCell.SetDisplayText(event.GetDBNameAsString());
                                          return 1;
                                      }},
    KColumnRow<KLinMessageDescriptor>{kDlc,
                                      [](const KLinMessageDescriptor& event, KTraceControlLineItem& item) {
                                          const int dlc = event.GetDlc();
                                          // A length outside the range of a LIN frame is not
                                          // shown. The test for negative values must precede the
                                          // cast, which would turn them into huge numbers.
                                          return dlc >= 0 && dlc <= kLinMaxDataBytes
                                                     ? NLinCell::Plain(item.mCell, static_cast<std::uint32_t>(dlc))
                                                     : 0;
                                      }},
    KColumnRow<KLinMessageDescriptor>{kDatabaseNetwork,
                                      [](const KLinMessageDescriptor& event, KTraceControlLineItem& item) {
                                          const auto* pBus = GetLinBusForChannel(event.GetChannel());
                                          // Identifiers from kLinNoFrameId on stand for no frame
                                          // and so have no network. The bus pointer is tested
                                          // before the network name is asked for.
                                          return event.GetId() < kLinNoFrameId && pBus != nullptr
                                                     ? NLinCell::Text(item.mCell,
                                                                      KDBLibManagerBase::GetDBNetworkName(pBus))
                                                     : 0;
                                      }},
    KColumnRow<KLinMessageDescriptor>{kBaudrate, FillBaudrate},
};

// Time from the start of frame to the end of the header. Timestamps below 1 count as not measured
// and leave the cell empty, as does a header that would end before it starts.
int FillHeaderDuration(const KLinDatabyteTimestampEvent& event, KTraceControlLineItem& item) {
    const std::int64_t start = event.GetStartOfFrameNS();
    if (start < 1 || event.GetPIDByteTimestamp() < 1) {
        return 0;
    }
    const std::int64_t duration = SaturatingSubtract(event.GetEndOfHeader(), start);
    return duration >= 0 ? NLinCell::Shown(item.mCell, duration, event.PrintMillisecondsAndBits(duration)) : 0;
}

// Gap between the header and the first data byte. The distance of the first two byte stamps
// includes the data byte itself, so its ten bits are taken off: at 52083 ns per bit, stamps 625000
// ns apart leave 625000 - 520830 = 104170 ns, about two bits.
int FillResponseSpace(const KLinDatabyteTimestampEvent& event, KTraceControlLineItem& item) {
    const auto& stamps = event.GetByteTimestamps();
    const int dlc = event.GetDlc();
    // Without a data byte there is no second stamp to measure to, so the length is tested before
    // the stamps are used.
    if (dlc == kLinPlaceholderDlc || dlc < 1 || stamps[0] < 1 || stamps[1] < 1) {
        return 0;
    }
    std::int64_t space = SaturatingSubtract(SaturatingSubtract(stamps[1], stamps[0]),
                                            SaturatingMultiply(kBitsPerByte, event.GetBitTimeNs()));
    // A byte that came slightly faster than the bit time suggests would give a negative gap. It is
    // shown as 0, not as an empty cell.
    if (space < 1) {
        space = 0;
    }
    return NLinCell::Shown(item.mCell, space, event.PrintMicrosecondsAndBits(space));
}

// Deviation of the header's length from its nominal length, in percent. At 50000 ns per bit the
// nominal length is 34 * 50000 = 1700000 ns, so a header of 1870000 ns gives 110 - 100 = 10. A
// header shorter than nominal gives a negative value.
int FillHeaderTolerance(const KLinDatabyteTimestampEvent& event, KTraceControlLineItem& item) {
    const std::int64_t start = event.GetStartOfFrameNS();
    const std::int64_t bitTime = event.GetBitTimeNs();
    // The bit time is a divisor below, so 0 has to be turned away here along with missing
    // timestamps.
    if (start < 1 || event.GetPIDByteTimestamp() < 1 || bitTime <= 0) {
        return 0;
    }
    const double tolerance = static_cast<double>(SaturatingSubtract(event.GetEndOfHeader(), start)) /
                                 (static_cast<double>(bitTime) * kHeaderBits) * 100 -
                             100;
    return NLinCell::Shown(item.mCell, tolerance, KLinBusEvent::PrintPercentage(tolerance));
}

// What is left of the header after break, delimiter and the twenty bits of sync field and
// identifier. At 50000 ns per bit, a header of 1850000 ns with a break of 650000 and a delimiter
// of 50000 leaves 1850000 - 1000000 - 50000 - 650000 = 150000 ns, that is 3.0 bits.
int FillHeaderInterbyteSpace(const KLinDatabyteTimestampEvent& event, KTraceControlLineItem& item) {
    const std::int64_t start = event.GetStartOfFrameNS();
    const std::int64_t bitTime = event.GetBitTimeNs();
    const std::int64_t breakLength = event.GetSynchBreakLengthNS();
    const std::int64_t delimiterLength = event.GetSynchDelimiterLengthNS();
    if (start < 1 || event.GetPIDByteTimestamp() < 1 || breakLength < 1 || delimiterLength < 1 || bitTime <= 0) {
        return 0;
    }
    std::int64_t space = SaturatingSubtract(event.GetEndOfHeader(), start);
    // Each step saturates, so extreme timestamps end at the limit of the type and can't wrap round
    // to a plausible value.
    for (const std::int64_t part : {SaturatingMultiply(kSyncFieldAndIdBits, bitTime), delimiterLength, breakLength}) {
        space = SaturatingSubtract(space, part);
    }
    // Parts that are longer than the whole contradict each other, so the cell stays empty;
    // FillResponseSpace shows 0 in the like case.
    if (space < 0) {
        return 0;
    }
    // The value is in bits, like the text, but isn't rounded to one decimal.
    const double bits = static_cast<double>(space) / static_cast<double>(bitTime);
    return NLinCell::Shown(item.mCell, bits, fmt::format("{:.1f} bits", bits));
}

constexpr std::array kDatabyteTimestampColumns{
    KColumnRow<KLinDatabyteTimestampEvent>{kHeaderDuration, FillHeaderDuration},
    KColumnRow<KLinDatabyteTimestampEvent>{kResponseSpace, FillResponseSpace},
    KColumnRow<KLinDatabyteTimestampEvent>{kHeaderTolerance, FillHeaderTolerance},
    KColumnRow<KLinDatabyteTimestampEvent>{kHeaderBytes,
                                           [](const KLinDatabyteTimestampEvent& event, KTraceControlLineItem& item) {
                                               // The header as bytes: the sync byte and the
                                               // protected identifier. The break has no byte value
                                               // and is left out.
                                               const std::array bytes{NLinTrace::kSyncByte, event.GetIdWithParity()};
                                               return NLinCell::Bytes(item.mCell, bytes);
                                           }},
    KColumnRow<KLinDatabyteTimestampEvent>{kHeaderInterbyteSpace, FillHeaderInterbyteSpace},
};

// Indexed by the number of the KPublisherType, so the order must follow that enumeration. The last
// entry adds nothing to the name.
constexpr std::array kPublisherSuffixes{" (real)", " (simulated)", ""};

}  // namespace

bool NLinTrace::IsConfigurationType(KLinMessage::KMessageType type) {
    using enum KLinMessage::KMessageType;
    return type == kNodeConfiguration || type == kJ2602TargetedReset || type == kJ2602BroadcastReset;
}

// "LIN all" for kAnyChannel, which must be caught before its number is printed; channel 2 gives
// "LIN 2".
std::string NLinTrace::ChannelText(KChannel channel) {
    if (channel == kAnyChannel) {
        return "LIN all";
    }
    // The prefix takes 4 of the 16 characters and a 32-bit number at most 10. to_chars writes no
    // terminator, so the string is built from the range up to its end pointer.
    std::array<char, 16> text{'L', 'I', 'N', ' '};
    const auto end = std::to_chars(text.data() + 4, text.data() + text.size(), channel).ptr;
    return {text.data(), end};
}

// Names for the two diagnostic frames, which have them only in protocols after LIN 1.1. Any other
// identifier gives an empty text. The views refer to literals and so stay valid.
std::string_view NLinTrace::NameWithoutDatabase(KChannel channel, std::uint8_t id) {
    if (KLinProtocolVersionManager::GetInstance().GetProtocolVersion(channel) <=
        TarnLib::LINBaseProtocolVersion::k1_1) {
        return {};
    }
    return id == kLinMasterRequestId ? "MasterReq" : id == kLinSlaveResponseId ? "SlaveResp" : "";
}

// Last of the LIN tables to be asked. Each GetItem here looks in the table of its own class and
// passes on to its base class only if no row names the column, so a row in a derived class hides
// one for the same column further down.
int KLinEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return NLinCell::FillFromTable<kLinEventColumns>(*this, column, item,
                                                     [&] { return KGeneralMessageEventExt::GetItem(column, item); });
}

void KLinEvent::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    // The flag is added, not assigned, so that flags set earlier survive.
    attributes.mFlags |= KTraceControlLineDisplayAttributes::kHasColorIndex;
    attributes.mColorIndex = NLinTrace::kPlainColor;
}

void KLinEvent::SublineGetDisplayAttributes(const KTraceControlSublineInformation& /*info*/,
                                            KTraceViewLineDisplayAttributes& attributes) const {
    constexpr std::int32_t kSublineColor = 79;
    attributes.mFlags |= KTraceControlLineDisplayAttributes::kHasColorIndex;
    attributes.mColorIndex = kSublineColor;
}

int KLinBusEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return NLinCell::FillFromTable<kBusEventColumns>(*this, column, item,
                                                     [&] { return KLinEvent::GetItem(column, item); });
}

ITraceLineEventSpecificData* KLinBusEvent::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                   ITraceLineEventSpecificData* pData,
                                                                   int create) const {
    // Locals, because the internal call takes both times by reference and may change them. An end
    // of 0 is passed for an event that supplies none.
    std::int64_t end = 0;
    std::int64_t start = GetStartOfFrameNS();
    return CreateEventSpecificDataInternal(pExtender, pData, create, end, start, true);
}

// Gives null if the extender isn't the LIN one or the channel is invalid. Both times are in and
// out: a start of 0 is replaced by the event's start of frame and a negative end by 0, and the
// caller sees the new values.
ITraceLineEventSpecificData* KLinBusEvent::CreateEventSpecificDataInternal(
    ITraceLineEventSpecificDataExtender* pExtender, ITraceLineEventSpecificData* pData, int create, std::int64_t& end,
    std::int64_t& start, bool isSofForSlotDelay) const {
    auto* pLinExtender = dynamic_cast<KLINTraceExtender*>(pExtender);
    if (pLinExtender == nullptr || !IsValidLinChannelNumber(GetChannel())) {
        return nullptr;
    }
    // Data of another bus system is left alone, and the line gets data of its own.
    auto* pLinData = dynamic_cast<KLINTraceLineEventSpecificData*>(pData);
    if (start == 0) {
        start = GetStartOfFrameNS();
    }
    if (end < 0) {
        end = 0;
    }
    return pLinExtender->ProcessNewESD(pLinData, create, start, GetChannel(), isSofForSlotDelay, end);
}

void KLinBusEvent::TraceBoxAction(ITraceRuntime* pRuntime) const {
    if (pRuntime != nullptr) {
        pRuntime->AddToTraceBox(*this);
    }
}

int KLinSynchFieldEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return NLinCell::FillFromTable<kSynchFieldColumns>(*this, column, item,
                                                       [&] { return KLinBusEvent::GetItem(column, item); });
}

int KLinMessageDescriptor::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return NLinCell::FillFromTable<kDescriptorColumns>(*this, column, item,
                                                       [&] { return KLinSynchFieldEvent::GetItem(column, item); });
}

// The database name comes first; the names of the diagnostic frames are only the fallback. The
// result is empty if neither is known.
std::string KLinMessageDescriptor::GetDBNameAsString() const {
    // A look-up of one moment needs no news of database changes.
    const KDatabaseLinMessageId messageId(GetId(), GetChannel(), GetSubIdentifier(), false);
    if (messageId.HasName()) {
        return messageId.GetMessageName();
    }
    return std::string(NLinTrace::NameWithoutDatabase(GetChannel(), GetId()));
}

int KLinDatabyteTimestampEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return NLinCell::FillFromTable<kDatabyteTimestampColumns>(
        *this, column, item, [&] { return KLinMessageDescriptor::GetItem(column, item); });
}

// Name of the node that sends the frame `id`, with a suffix for the kind of publisher. Empty if
// the database has no name for that frame.
std::string KLinDatabyteTimestampEvent::GetPublisherAsString(std::uint8_t id, KPublisherType type, std::uint8_t nad,
                                                             bool useInitialNad) const {
    const auto typeIndex = static_cast<std::size_t>(type);
    // An unknown type is reported but doesn't stop the text: the name is then returned without a
    // suffix, and the array is not indexed.
    const bool isKnownType =
        HOST_CHECK_AS(typeIndex < kPublisherSuffixes.size(), "publisherType >= 0 && publisherType <= 2");
    const KDatabaseLinMessageId messageId(id, GetChannel(), GetSubIdentifier(), false);
    if (!messageId.HasName()) {
        return {};
    }
    std::string text;
    // Any slave may answer in the slave response frame, so its sender is told by the node address
    // and not by a publisher from the database.
    if (GetId() == kLinSlaveResponseId) {
        const auto* pBus = GetLinBusForChannel(GetChannel());
        text = useInitialNad ? InitialNADToString(pBus, nad) : NADToString(pBus, nad, true);
    } else {
        text = messageId.GetPublisherName();
    }
    return isKnownType ? text + kPublisherSuffixes[typeIndex] : text;
}
