/*
 * Turns the parsed statements of a node capability file into calls on a KBusBuilder. ReadNcf
 * handles the settings of the whole file and gives every node a slave in the builder and a fresh
 * KNodeReader. That reader hands the node's sections to its own methods, which store plain values
 * in the slave's attributes and build encodings, frames and signals through the builder. Its name
 * tables link the sections: signals look up encodings, and the response error looks up a signal,
 * so a name has to be defined before it is looked up.
 */
#include <cmath>

#include "host/database/reader/Formats.h"
#include "host/database/reader/Values.h"

namespace TarnLib::NReader {
namespace {

/// In kbit/s: the rate of a node that states none, or that adapts to the master and can take this one.
constexpr double kUsualSpeed = 19.2;

/// One rate, in kbit/s, that the node can run at.
double ReadBitrate(KCursor& cursor) {
    double speed = kUsualSpeed;
    if (cursor.Accept("automatic")) {
        // An adaptive node takes the usual speed, moved into its stated limits. With a min of 1
        // and a max of 10, the speed first stays at 19.2 and is then lowered to 10; with a min of
        // 20 it rises to 20. Either limit may be missing, but min has to come before max to be
        // picked up.
        speed = cursor.Accept("min") ? std::max(speed, ReadSpeed(cursor)) : speed;
        speed = cursor.Accept("max") ? std::min(speed, ReadSpeed(cursor)) : speed;
    } else if (cursor.Accept("select")) {
        cursor.List([&](KCursor& list) {
            // The first rate replaces the usual speed, so that a list below 19.2 isn't raised to
            // it. The loop then keeps the highest: 4.8 and 9.6 give 9.6.
            speed = ReadSpeed(list);
            while (list.Accept(",")) {
                speed = std::max(speed, ReadSpeed(list));
            }
        });
    } else {
        speed = ReadSpeed(cursor);
    }
    return speed;
}

// Expands single NADs and ranges into one list without duplicates, in the order they are first
// met: the entries "1 to 3" and "2" give 1, 2, 3. The order counts, since ReadDiagnostic takes the
// first one as the configured NAD.
std::vector<std::uint8_t> ReadNads(KCursor& cursor) {
    std::vector<std::uint8_t> nads;
    cursor.Each([&](KCursor& item) {
        const auto first = item.Integer<std::uint8_t>("a NAD");
        // The first NAD is passed as the lower limit for the last, so a range can't run backwards.
        const auto last = item.Accept("to") ? item.Integer<std::uint8_t>("the range's last NAD", first) : first;
        // The counter has to be wider than a NAD. An 8-bit one would wrap from 255 to 0, and a
        // range that ends at 255 would never finish.
        for (unsigned nad = first; nad <= last; ++nad) {
            if (std::ranges::count(nads, nad) == 0) {
                nads.push_back(static_cast<std::uint8_t>(nad));
            }
        }
    });
    return nads;
}

/// Reads one node. Its frames, signals and encodings are its own, even where another node uses the same names.
class KNodeReader {
public:
    KNodeReader(KBusBuilder& builder, ILINSlaveNode& slave)
        : mBuilder(builder), mSlave(slave), mAttributes(KBusBuilder::EditAttributes(slave)) {}

    void Read(KCursor& cursor);

private:
    void ReadGeneral(KCursor& cursor);
    void ReadDiagnostic(KCursor& cursor);
    void ReadFrame(KCursor& cursor);
    void ReadSignal(KCursor& cursor, ILINFrame& frame);
    void ReadStatusManagement(KCursor& cursor);
    void AddConfigurableFrame(const ILINFrame& frame, std::optional<std::uint16_t> messageId);
    void AddToEventTriggeredFrame(const KCursor& cursor, std::string_view name, const ILINFrame& frame,
                                  std::optional<std::uint16_t> messageId);

    KBusBuilder& mBuilder;
    ILINSlaveNode& mSlave;
    // Refers to what EditAttributes gives for the slave, so the sections write there directly and
    // no final step has to copy the values.
    KSlaveAttributes& mAttributes;
    KSymbols<const KSignalEncoding> mEncodings{"encoding"};
    KSymbols<ILINFrame> mFrames{"frame"};
    KSymbols<const ILINSignal> mSignals{"signal"};
};

void KNodeReader::Read(KCursor& cursor) {
    const auto readEncoding = [&](KCursor& entry) {
        const std::string_view name = mEncodings.ReadName(entry);
        mEncodings.Define(entry, name, mBuilder.AddEncoding(ReadEncoding(entry)));
    };
    // Entries with an empty reader, here and in the other blocks, are known by name but store
    // nothing.
    cursor.Block({
        {"general", [&](KCursor& section) { ReadGeneral(section); }, kRequired},
        {"diagnostic", [&](KCursor& section) { ReadDiagnostic(section); }},
        {"encoding", [&](KCursor& section) { section.Block(readEncoding); }},
        {"frames", [&](KCursor& section) { section.Block([&](KCursor& entry) { ReadFrame(entry); }); }},
        {"status_management", [&](KCursor& section) { ReadStatusManagement(section); }},
        {"free_text", {}},
    });
}

void KNodeReader::ReadGeneral(KCursor& cursor) {
    double speed = kUsualSpeed;
    cursor.Block({
        {"LIN_protocol_version",
         [&](KCursor& entry) { KBusBuilder::SetProtocol(mSlave, entry.Expect("=").Version()); }},
        {"supplier", AssignInteger(mAttributes.mSupplierId, "a supplier id")},
        {"function", AssignInteger(mAttributes.mFunctionId, "a function id")},
        {"variant", AssignInteger(mAttributes.mVariant, "a variant")},
        {"bitrate", [&](KCursor& entry) { speed = ReadBitrate(entry.Expect("=")); }},
        {"response_tolerance", AssignPercent(mAttributes.mResponseTolerance)},
        {"sends_wake_up_signal", {}},
        {"volt_range", {}},
        {"temp_range", {}},
        {"conformance", {}},
        {"wakeup_time", {}},
        {"poweron_time", {}},
    });
    // The file has one speed, and the first node decides it.
    if (mBuilder.GetBus().GetSlaveNodes().At(0) == &mSlave) {
        // Converts kbit/s to bit/s. Rounding removes the small binary error that the product may
        // carry, so 19.2 gives exactly 19200.
        mBuilder.SetSpeed(std::round(speed * 1000));
    }
}

void KNodeReader::ReadDiagnostic(KCursor& cursor) {
    // Creates the list even if the section has no NAD entry, so an empty list is different from no
    // list at all, which means that the node has no diagnostic section. The NAD entry assigns into
    // the attributes through this reference.
    std::vector<std::uint8_t>& nads = mAttributes.mNcfNads.emplace();
    cursor.Block({
        {"NAD", [&](KCursor& entry) { nads = ReadNads(entry.Expect("=")); }},
        {"P2_min", AssignMilliseconds(mAttributes.mP2Min)},
        {"ST_min", AssignMilliseconds(mAttributes.mStMin)},
        {"N_As_timeout", AssignMilliseconds(mAttributes.mNAsTimeout)},
        {"N_Cr_timeout", AssignMilliseconds(mAttributes.mNCrTimeout)},
        {"diagnostic_class", {}},
        {"support_sid", {}},
        {"max_message_length", {}},
    });
    // Of several possible NADs the first is taken: "1 to 3" configures 1. With an empty list the
    // configured NAD is left as it was.
    if (!nads.empty()) {
        mAttributes.mConfiguredNad = nads.front();
    }
}

void KNodeReader::ReadFrame(KCursor& cursor) {
    const bool isPublished = cursor.Accept("publish");
    // An entry that starts with neither word is handed to Skip, and no frame is made for it.
    if (!isPublished && !cursor.Accept("subscribe")) {
        cursor.Skip(fmt::format("unknown entry '{}'", cursor.Name("'publish' or 'subscribe'")));
        return;
    }
    const std::string_view name = mFrames.ReadName(cursor);
    ILINFrame* pFrame = nullptr;
    std::optional<std::uint16_t> messageId;
    std::optional<std::uint16_t> eventMessageId;
    // Stays empty unless the block names an event-triggered frame. A name takes precedence over a
    // bare event message id.
    std::string_view eventFrameName;
    // The frame is created when its length is read, because AddFrame takes the length. pFrame is
    // null until then, and the signals entry and the calls after the block dereference it, so
    // length is a required entry.
    const auto readLength = [&](KCursor& entry) {
        const unsigned length = ReadFrameLength(entry.Expect("="));
        pFrame = &mFrames.Define(cursor, name, mBuilder.AddFrame(name, KFrameKind::kUnconditional, kNoFrameId, length));
    };
    cursor.Block({
        {"length", readLength, kRequired},
        {"message_ID", AssignInteger(messageId, "a message id")},
        {"event_triggered_frame", [&](KCursor& entry) { eventFrameName = mFrames.ReadName(entry.Expect("=")); }},
        {"event_triggered_message_ID", AssignInteger(eventMessageId, "a message id")},
        {"signals", [&](KCursor& section) { section.Block([&](KCursor& entry) { ReadSignal(entry, *pFrame); }); }},
        {"min_period", {}},
        {"max_period", {}},
    });
    (isPublished ? KBusBuilder::AddPublisher : KBusBuilder::AddSubscriber)(*pFrame, mSlave);
    // Has to come before the event-triggered frame is added, because the order of these calls sets
    // the indexes.
    AddConfigurableFrame(*pFrame, messageId);
    if (!eventFrameName.empty()) {
        AddToEventTriggeredFrame(cursor, eventFrameName, *pFrame, eventMessageId);
    } else if (eventMessageId) {
        // LIN 2.0 knows the event-triggered frame by its message id alone.
        AddToEventTriggeredFrame(cursor, fmt::format("{}_Event", name), *pFrame, eventMessageId);
    }
}

/// Every frame can be configured, in the order of the file.
void KNodeReader::AddConfigurableFrame(const ILINFrame& frame, std::optional<std::uint16_t> messageId) {
    // The index is the number of frames the slave already has, so the first frame gets 0. If it
    // brings a new event-triggered frame, that one gets 1 and the next frame gets 2.
    mBuilder.AddConfigurableFrame(mSlave, frame, static_cast<int>(mSlave.GetConfigurableFrames().size()), messageId);
}

// Links a frame to the event-triggered frame of that name, which is created on first use. When two
// frames name the same one, the first call creates it with its message id; the second just
// associates its frame, and its message id isn't used.
void KNodeReader::AddToEventTriggeredFrame(const KCursor& cursor, std::string_view name, const ILINFrame& frame,
                                           std::optional<std::uint16_t> messageId) {
    ILINFrame* pEventFrame = mFrames.Find(name);
    if (pEventFrame == nullptr || pEventFrame->GetKind() != KFrameKind::kEventTriggered) {
        pEventFrame = &mBuilder.AddFrame(name, KFrameKind::kEventTriggered, kNoFrameId, 1);
        // The name comes from the new frame and not from the parameter, because ReadFrame may pass
        // a formatted string that is gone after the call. A table that kept a view of that string
        // would point at freed text.
        AddConfigurableFrame(mFrames.Define(cursor, pEventFrame->GetName(), *pEventFrame), messageId);
    }
    KBusBuilder::Associate(*pEventFrame, frame);
}

void KNodeReader::ReadSignal(KCursor& cursor, ILINFrame& frame) {
    const std::string_view name = mSignals.ReadName(cursor);
    // The init_value entry is cut to this length, so the size has to be read before it.
    unsigned length = 1;
    unsigned offset = 0;
    KInitialValue initial;
    const KSignalEncoding* pEncoding = nullptr;
    const auto readOwnEncoding = [&](KCursor& entry) {
        if (entry.IsAt(KToken::KKind::kWord)) {
            // An encoding written inside the signal may carry a name, which is read and dropped.
            // It isn't put in mEncodings, so no other signal can refer to it.
            mEncodings.ReadName(entry);
        }
        pEncoding = &mBuilder.AddEncoding(ReadEncoding(entry));
    };
    // A word on its own names one of the node's encodings.
    const auto readOther = [&](KCursor& entry) {
        // Looks ahead on a copy, so that Lookup can read the word again from the untouched entry.
        KCursor ahead = entry;
        const std::string_view word = mEncodings.ReadName(ahead);
        if (ahead.IsAtEnd()) {
            pEncoding = mEncodings.Lookup(entry);
        } else {
            entry.Skip(fmt::format("unknown entry '{}'", word));
        }
    };
    cursor.Block(
        {
            {"size", [&](KCursor& entry) { length = ReadSignalLength(entry.Expect("=")); }, kRequired},
            {"offset", [&](KCursor& entry) { offset = ReadSignalOffset(entry.Expect("=")); }, kRequired},
            {"init_value", [&](KCursor& entry) { initial = ReadInitialValue(entry.Expect("="), length); }},
            {"encoding", readOwnEncoding},
        },
        readOther);

    ILINSignal& signal = mBuilder.AddSignal(name, length, initial.mIsByteArray, initial.mRaw);
    // The pointer is still null if the signal has no encoding.
    KBusBuilder::SetEncoding(signal, pEncoding);
    MapSignal(cursor, mBuilder, frame, signal, offset);
    // A signal that travels in several frames is described in each.
    if (mSignals.Find(name) == nullptr) {
        // The signal from the first description keeps the name, and the response error resolves to
        // it.
        mSignals.Define(cursor, name, signal);
    }
}

void KNodeReader::ReadStatusManagement(KCursor& cursor) {
    const auto readResponseError = [&](KCursor& entry) {
        // LIN 2.0 writes "frame.signal".
        KCursor ahead = entry.Expect("=");
        // The first word may be a signal or a frame, and the token after it tells which. With
        // "Frame1.Error" the copy finds the dot, so the entry steps over the frame and the dot,
        // and the lookup gets "Error". With "Error" alone the entry still stands at that word.
        mSignals.ReadName(ahead);
        if (ahead.Accept(".")) {
            mFrames.ReadName(entry);
            entry.Expect(".");
        }
        KBusBuilder::SetResponseError(mSlave, mSignals.Lookup(entry));
    };
    cursor.Block({
        {"response_error", readResponseError},
        {"error_bit", readResponseError},
        {"fault_state_signals", {}},
    });
}

}  // namespace

void ReadNcf(KCursor& file, KBusBuilder& builder) {
    KSymbols<ILINSlaveNode> slaves("node");
    const auto readNode = [&](KCursor& node) {
        const std::string_view name = slaves.ReadName(node);
        // The slave has to be in the builder before Read starts, because ReadGeneral compares it
        // with the builder's first slave. The reader lives for this one node, and its name tables
        // go with it.
        KNodeReader(builder, slaves.Define(node, name, builder.AddSlave(name))).Read(node);
    };
    // The byte order entries have no value; their presence alone sets the flag. The language
    // version applies to the builder as a whole, while a node's LIN_protocol_version goes to its
    // own slave.
    file.Block({
        {kNcfMark, [](KCursor&) {}},
        {"LIN_language_version", [&](KCursor& entry) { builder.SetProtocol(entry.Expect("=").Version()); }, kRequired},
        {"NCF_file_revision", [&](KCursor& entry) { builder.SetRevision(entry.Expect("=").Version()); }},
        {"LIN_sig_byte_order_big_endian", [&](KCursor&) { builder.SetBigEndian(true); }},
        {"LIN_sig_byte_order_little_endian", [&](KCursor&) { builder.SetBigEndian(false); }},
        {"node", readNode},
    });
}

}  // namespace TarnLib::NReader
