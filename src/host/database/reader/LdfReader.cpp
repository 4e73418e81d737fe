#include <bitset>

#include "host/database/reader/Commands.h"
#include "host/database/reader/Formats.h"
#include "host/database/reader/Values.h"

namespace TarnLib::NReader {
namespace {

constexpr std::string_view kMasterRequest = "MasterReq";
constexpr std::string_view kSlaveResponse = "SlaveResp";

std::uint8_t ReadFrameId(KCursor& cursor) {
    return cursor.Integer<std::uint8_t>("a frame identifier", 0, kNoFrameId - 1);
}

/// LIN 1.x codes the length in bits 4 and 5 of the identifier.
unsigned GetCodedLength(std::uint8_t id) {
    constexpr std::array kLengths{2U, 2U, 4U, 8U};
    return kLengths[(id >> 4) % kLengths.size()];
}

KSlotKind GetSlotKind(const ILINFrame& frame) {
    switch (frame.GetKind()) {
        case KFrameKind::kSporadic:
            return KSlotKind::kSporadic;
        case KFrameKind::kEventTriggered:
            return KSlotKind::kEventTriggered;
        case KFrameKind::kUnconditional:
            break;
    }
    return frame.IsExcluded() ? KSlotKind::kDiagnostic : KSlotKind::kUnconditional;
}

class KLdfReader {
public:
    explicit KLdfReader(KBusBuilder& builder) : mBuilder(builder) {}

    void Read(KCursor& file);

private:
    /// The rule for a section whose statements are all of one sort.
    KRule Section(std::string_view keyword, void (KLdfReader::*pRead)(KCursor&)) {
        return {keyword, [this, pRead](KCursor& section) { section.Block(std::bind_front(pRead, this)); }};
    }

    void ReadNodes(KCursor& cursor);
    void ReadMaster(KCursor& cursor);
    void ReadSlaves(KCursor& cursor);
    void ReadSignal(KCursor& cursor);
    void ReadEncodingType(KCursor& cursor);
    void ReadRepresentation(KCursor& cursor);
    void ReadDynamicIds(KCursor& cursor);
    void ReadUnconditionalFrame(KCursor& cursor);
    void ReadSporadicFrame(KCursor& cursor);
    void ReadEventTriggeredFrame(KCursor& cursor);
    void ReadDiagnosticFrame(KCursor& cursor);
    void ReadDiagnosticAddress(KCursor& cursor);
    void ReadNodeAttributes(KCursor& cursor);
    void DeclareScheduleTable(KCursor& cursor);
    void ReadScheduleTable(KCursor& cursor);

    ILINFrame& DefineFrame(const KCursor& cursor, std::string_view name, KFrameKind kind, std::uint8_t id,
                           unsigned length);
    void ReadMappedSignals(KCursor& cursor, ILINFrame& frame);
    void ReadAssociatedFrames(KCursor& cursor, ILINFrame& frame);
    void ReadConfigurableFrames(KCursor& cursor, ILINSlaveNode& slave);
    void ProvideDiagnosticFrames(const KCursor& cursor);

    KBusBuilder& mBuilder;
    KSymbols<const ILINNode> mNodes{"node"};
    KSymbols<ILINSlaveNode> mSlaves{"slave"};
    KSymbols<ILINSignal> mSignals{"signal"};
    KSymbols<const KSignalEncoding> mEncodings{"encoding"};
    KSymbols<ILINFrame> mFrames{"frame"};
    KSymbols<ILINScheduleTable> mTables{"schedule table"};
    std::map<const ILINSignal*, std::vector<const ILINNode*>> mSubscribers;
    std::bitset<kNoFrameId + 1> mDynamicIds;
};

void KLdfReader::Read(KCursor& file) {
    // Each section comes after those that it refers to. Tables and event-triggered frames refer to each other.
    file.Block({
        {kLdfMark, [](KCursor&) {}},
        {"LIN_protocol_version", [&](KCursor& entry) { mBuilder.SetProtocol(entry.Expect("=").Version()); }, kRequired},
        {"LIN_language_version", [](KCursor& entry) { entry.Expect("=").Version(); }},
        {"LDF_file_revision", [&](KCursor& entry) { mBuilder.SetRevision(entry.Expect("=").Version()); }},
        {"LIN_speed", [&](KCursor& entry) { mBuilder.SetSpeed(ReadSpeed(entry.Expect("="))); }, kRequired},
        {"Channel_name", [](KCursor& entry) { entry.Expect("=").Text("a name in quotes"); }},
        {"LIN_sig_byte_order_big_endian", [&](KCursor&) { mBuilder.SetBigEndian(true); }},
        {"LIN_sig_byte_order_little_endian", [&](KCursor&) { mBuilder.SetBigEndian(false); }},
        {"Nodes", [&](KCursor& section) { ReadNodes(section); }, kRequired},
        Section("Signals", &KLdfReader::ReadSignal),
        Section("Diagnostic_signals", &KLdfReader::ReadSignal),
        Section("Signal_encoding_types", &KLdfReader::ReadEncodingType),
        Section("Signal_representation", &KLdfReader::ReadRepresentation),
        Section("Schedule_tables", &KLdfReader::DeclareScheduleTable),
        Section("Dynamic_frames", &KLdfReader::ReadDynamicIds),
        Section("Frames", &KLdfReader::ReadUnconditionalFrame),
        Section("Sporadic_frames", &KLdfReader::ReadSporadicFrame),
        Section("Event_triggered_frames", &KLdfReader::ReadEventTriggeredFrame),
        // Every file has the mark, and so gets its diagnostic frames at this point.
        {kLdfMark, [&](KCursor& mark) { ProvideDiagnosticFrames(mark); }},
        Section("Diagnostic_frames", &KLdfReader::ReadDiagnosticFrame),
        Section("Diagnostic_addresses", &KLdfReader::ReadDiagnosticAddress),
        Section("Node_attributes", &KLdfReader::ReadNodeAttributes),
        Section("Schedule_tables", &KLdfReader::ReadScheduleTable),
        {"Signal_groups", {}},
        {"Node_composition", {}},
        {"composite", {}},
    });
}

void KLdfReader::ReadNodes(KCursor& cursor) {
    cursor.Block({
        {"Master", [&](KCursor& entry) { ReadMaster(entry.Expect(":")); }, kRequired},
        {"Slaves", [&](KCursor& entry) { ReadSlaves(entry.Expect(":")); }},
    });
}

void KLdfReader::ReadMaster(KCursor& cursor) {
    const std::string_view name = mNodes.ReadName(cursor);
    if (mBuilder.GetBus().GetMasterNode() != nullptr) {
        cursor.Fail("a network has only one master");
    }
    // The time base and the jitter are checked, but nothing here needs their values.
    ReadMilliseconds(cursor.Expect(","));
    ReadMilliseconds(cursor.Expect(","));
    if (cursor.Accept(",")) {
        // SAE J2602 adds the longest header and the response tolerance.
        cursor.Real("a header length");
        cursor.Expect("bits").Expect(",").Real("a response tolerance");
        cursor.Expect("%");
    }
    mNodes.Define(cursor, name, mBuilder.AddMaster(name));
}

void KLdfReader::ReadSlaves(KCursor& cursor) {
    cursor.Each([&](KCursor& item) {
        const std::string_view name = mSlaves.ReadName(item);
        ILINSlaveNode& slave = mBuilder.AddSlave(name);
        mNodes.Define(item, name, slave);
        mSlaves.Define(item, name, slave);
    });
}

void KLdfReader::ReadSignal(KCursor& cursor) {
    const std::string_view name = mSignals.ReadName(cursor);
    const unsigned length = ReadSignalLength(cursor.Expect(":"));
    const auto [raw, isByteArray] = ReadInitialValue(cursor.Expect(","), length);
    const ILINSignal& signal = mSignals.Define(cursor, name, mBuilder.AddSignal(name, length, isByteArray, raw));

    // A diagnostic signal names no nodes. Who publishes is the frame's business.
    if (cursor.Accept(",")) {
        mNodes.Lookup(cursor);
    }
    while (cursor.Accept(",") && !cursor.IsAtEnd()) {
        if (const ILINNode* pNode = mNodes.Lookup(cursor)) {
            mSubscribers[&signal].push_back(pNode);
        }
    }
}

void KLdfReader::ReadEncodingType(KCursor& cursor) {
    const std::string_view name = mEncodings.ReadName(cursor);
    mEncodings.Define(cursor, name, mBuilder.AddEncoding(ReadEncoding(cursor)));
}

void KLdfReader::ReadRepresentation(KCursor& cursor) {
    const KSignalEncoding* pEncoding = mEncodings.Lookup(cursor);
    cursor.Expect(":").Each([&](KCursor& item) {
        if (ILINSignal* pSignal = mSignals.Lookup(item); pSignal != nullptr && pEncoding != nullptr) {
            KBusBuilder::SetEncoding(*pSignal, pEncoding);
        }
    });
}

void KLdfReader::ReadDynamicIds(KCursor& cursor) {
    cursor.Each([&](KCursor& item) { mDynamicIds.set(ReadFrameId(item)); });
}

ILINFrame& KLdfReader::DefineFrame(const KCursor& cursor, std::string_view name, KFrameKind kind, std::uint8_t id,
                                   unsigned length) {
    const ILINFrame* pRival = mBuilder.GetBus().FindFrame(id);
    ILINFrame& frame = mFrames.Define(cursor, name, mBuilder.AddFrame(name, kind, id, length));
    if (name == kMasterRequest || name == kSlaveResponse) {
        KBusBuilder::SetExcluded(frame);
    }
    if (mDynamicIds[id]) {
        KBusBuilder::SetDynamic(frame);
    } else if (pRival != nullptr) {
        cursor.Warn(fmt::format("frames '{}' and '{}' have the same identifier", pRival->GetName(), name));
    }
    if (id > kLinMaxFrameId && id != kNoFrameId) {
        cursor.Warn(fmt::format("frame '{}' can't be sent: its identifier is above {}", name, kLinMaxFrameId));
    }
    return frame;
}

void KLdfReader::ReadMappedSignals(KCursor& cursor, ILINFrame& frame) {
    cursor.Block([&](KCursor& entry) {
        // Files in use map signals that they never declare. Without a length such an entry can't be placed, so the
        // frame loads without it; the rest of the entry must still be sound.
        const ILINSignal* pSignal = mSignals.Lookup(entry);
        const unsigned offset = ReadSignalOffset(entry.Expect(","));
        if (pSignal == nullptr) {
            return;
        }
        MapSignal(entry, mBuilder, frame, *pSignal, offset);
        for (const ILINNode* pNode : mSubscribers[pSignal]) {
            KBusBuilder::AddSubscriber(frame, *pNode);
        }
    });
}

void KLdfReader::ReadUnconditionalFrame(KCursor& cursor) {
    const std::string_view name = mFrames.ReadName(cursor);
    const std::uint8_t id = ReadFrameId(cursor.Expect(":"));
    const ILINNode& publisher = mNodes.Require(cursor.Expect(","));
    const unsigned length = cursor.Accept(",") ? ReadFrameLength(cursor) : GetCodedLength(id);
    ILINFrame& frame = DefineFrame(cursor, name, KFrameKind::kUnconditional, id, length);
    KBusBuilder::AddPublisher(frame, publisher);
    ReadMappedSignals(cursor, frame);
}

void KLdfReader::ReadAssociatedFrames(KCursor& cursor, ILINFrame& frame) {
    do {
        const ILINFrame& associated = mFrames.Require(cursor);
        if (associated.GetKind() != KFrameKind::kUnconditional) {
            cursor.Fail(fmt::format("'{}' is not an unconditional frame", associated.GetName()));
        }
        KBusBuilder::Associate(frame, associated);
    } while (cursor.Accept(","));
}

void KLdfReader::ReadSporadicFrame(KCursor& cursor) {
    const std::string_view name = mFrames.ReadName(cursor);
    ILINFrame& frame = DefineFrame(cursor, name, KFrameKind::kSporadic, kNoFrameId, 1);
    ReadAssociatedFrames(cursor.Expect(":"), frame);
}

void KLdfReader::ReadEventTriggeredFrame(KCursor& cursor) {
    const std::string_view name = mFrames.ReadName(cursor);
    const ILINScheduleTable* pTable = nullptr;
    if (cursor.Expect(":").IsAt(KToken::KKind::kWord)) {
        pTable = mTables.Lookup(cursor);
        cursor.Expect(",");
    }
    const std::uint8_t id = ReadFrameId(cursor);
    ILINFrame& frame = DefineFrame(cursor, name, KFrameKind::kEventTriggered, id, 1);
    KBusBuilder::SetCollisionResolvingTable(frame, pTable);
    if (cursor.Accept(",")) {
        ReadAssociatedFrames(cursor, frame);
    }
}

/// The standard fixes both frames, so they are there whether or not the file lists them.
void KLdfReader::ProvideDiagnosticFrames(const KCursor& cursor) {
    const ILINBus& bus = mBuilder.GetBus();
    if (mFrames.Find(kMasterRequest) == nullptr) {
        auto& frame =
            DefineFrame(cursor, kMasterRequest, KFrameKind::kUnconditional, kLinMasterRequestId, kLinMaxDataBytes);
        KBusBuilder::AddPublisher(frame, *bus.GetMasterNode());
        for (const ILINNode* pSlave : bus.GetSlaveNodes()) {
            KBusBuilder::AddSubscriber(frame, *pSlave);
        }
    }
    if (mFrames.Find(kSlaveResponse) == nullptr) {
        auto& frame =
            DefineFrame(cursor, kSlaveResponse, KFrameKind::kUnconditional, kLinSlaveResponseId, kLinMaxDataBytes);
        KBusBuilder::AddSubscriber(frame, *bus.GetMasterNode());
    }
}

void KLdfReader::ReadDiagnosticFrame(KCursor& cursor) {
    const std::string_view name = mFrames.ReadName(cursor);
    ILINFrame* pFrame = mFrames.Find(name);
    if (pFrame == nullptr || !pFrame->IsExcluded()) {
        cursor.Skip(fmt::format("unknown diagnostic frame '{}'", name));
        return;
    }
    if (ReadFrameId(cursor.Expect(":")) != pFrame->GetId()) {
        cursor.Fail(fmt::format("the identifier of '{}' must be {}", name, pFrame->GetId()));
    }
    ReadMappedSignals(cursor, *pFrame);
}

void KLdfReader::ReadDiagnosticAddress(KCursor& cursor) {
    ILINSlaveNode* pSlave = mSlaves.Lookup(cursor);
    const auto nad = cursor.Expect(":").Integer<std::uint8_t>("a NAD");
    if (pSlave != nullptr) {
        KBusBuilder::EditAttributes(*pSlave).mConfiguredNad = nad;
    }
}

void KLdfReader::ReadNodeAttributes(KCursor& cursor) {
    ILINSlaveNode* pSlave = mSlaves.Lookup(cursor);
    if (pSlave == nullptr) {
        cursor.Skip();
        return;
    }
    KSlaveAttributes& attributes = KBusBuilder::EditAttributes(*pSlave);
    const auto readProductId = [&](KCursor& entry) {
        attributes.mSupplierId = entry.Expect("=").Integer<std::uint16_t>("a supplier id");
        attributes.mFunctionId = entry.Expect(",").Integer<std::uint16_t>("a function id");
        if (entry.Accept(",")) {
            attributes.mVariant = entry.Integer<std::uint8_t>("a variant");
        }
    };
    cursor.Block({
        {"LIN_protocol", [&](KCursor& entry) { KBusBuilder::SetProtocol(*pSlave, entry.Expect("=").Version()); }},
        {"configured_NAD", AssignInteger(attributes.mConfiguredNad, "a NAD")},
        {"initial_NAD", AssignInteger(attributes.mInitialNad, "a NAD")},
        {"product_id", readProductId},
        {"response_error",
         [&](KCursor& entry) { KBusBuilder::SetResponseError(*pSlave, mSignals.Lookup(entry.Expect("="))); }},
        {"P2_min", AssignMilliseconds(attributes.mP2Min)},
        {"ST_min", AssignMilliseconds(attributes.mStMin)},
        {"N_As_timeout", AssignMilliseconds(attributes.mNAsTimeout)},
        {"N_Cr_timeout", AssignMilliseconds(attributes.mNCrTimeout)},
        {"response_tolerance", AssignPercent(attributes.mResponseTolerance)},
        {"configurable_frames", [&](KCursor& entry) { ReadConfigurableFrames(entry, *pSlave); }},
        {"fault_state_signals", {}},
        {"wakeup_time", {}},
        {"poweron_time", {}},
    });
}

void KLdfReader::ReadConfigurableFrames(KCursor& cursor, ILINSlaveNode& slave) {
    int position = 0;
    cursor.Block([&](KCursor& entry) {
        const ILINFrame* pFrame = mFrames.Lookup(entry);
        const auto messageId =
            entry.Accept("=") ? std::optional(entry.Integer<std::uint16_t>("a message id")) : std::nullopt;
        if (pFrame != nullptr) {
            mBuilder.AddConfigurableFrame(slave, *pFrame, position, messageId);
        }
        // A frame that is skipped still has its place in the slave.
        ++position;
    });
}

void KLdfReader::DeclareScheduleTable(KCursor& cursor) {
    const std::string_view name = mTables.ReadName(cursor);
    mTables.Define(cursor, name, mBuilder.AddScheduleTable(name));
    cursor.Skip();
}

void KLdfReader::ReadScheduleTable(KCursor& cursor) {
    ILINScheduleTable& table = mTables.Require(cursor);
    cursor.Block([&](KCursor& slot) {
        const auto command = ReadCommand(slot, mSlaves, mFrames);
        const ILINFrame& frame = command ? *mFrames.Find(kMasterRequest) : mFrames.Require(slot);
        const double delay = ReadMilliseconds(slot.Expect("delay"));
        if (command) {
            mBuilder.AddSlot(table, command->mKind, frame, delay, command->mRequest);
        } else {
            mBuilder.AddSlot(table, GetSlotKind(frame), frame, delay);
        }
    });
}

}  // namespace

void ReadLdf(KCursor& file, KBusBuilder& builder) {
    KLdfReader(builder).Read(file);
}

}  // namespace TarnLib::NReader
