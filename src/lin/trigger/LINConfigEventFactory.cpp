/*
 * Turns symbols, stored text, host messages and raw identifiers into configured LIN events.
 * Event-type symbols go through a table that selects the class to build; frame symbols become
 * messages named after database and symbol, on a channel found through the database or the
 * network. Stored text is selected by its tag, and the new object reads the rest from the stream.
 * Input without a LIN pattern gives null, so callers must be ready for that. The factory keeps no
 * state between calls.
 */
#include "lin/trigger/LINConfigEventFactory.h"

#include <algorithm>
#include <array>
#include <new>

#include "host/base/Check.h"
#include "host/database/DBLibManager.h"
#include "host/setup/NetworkNames.h"
#include "lin/base/Initialization.h"
#include "lin/trigger/ConfigDirectedEvent.h"
#include "lin/trigger/ConfigIdEvent.h"
#include "lin/trigger/ConfigLinMessage.h"

namespace {

using enum KEventType;

/// How an event-type symbol becomes a pattern.
enum class KPattern { kEventType, kDirected, kIdWithDirection, kIdWithoutDirection };

// One row of the table: mSymbolType is the key and must match exactly, and the other two members
// decide what is built.
struct KEventSymbol {
    std::int32_t mSymbolType;
    KEventType mEventType;
    KPattern mPattern;
};

// The search takes the first row that fits, so each symbol type may stand here only once. Symbol
// type 30, for instance, becomes a KConfigIdEvent for kLinCRCError with a direction, and 33 one
// for kLinSendError without.
constexpr std::array kEventSymbols{
    KEventSymbol{26, kLinSchedulerModeChange, KPattern::kEventType},
    KEventSymbol{27, kLinSleepMode, KPattern::kEventType},
    KEventSymbol{28, kLinWakeup, KPattern::kDirected},
    KEventSymbol{29, kLinBaudrate, KPattern::kEventType},
    KEventSymbol{30, kLinCRCError, KPattern::kIdWithDirection},
    KEventSymbol{31, kLinSyncError, KPattern::kEventType},
    KEventSymbol{32, kLinReceiveError, KPattern::kEventType},
    KEventSymbol{33, kLinSendError, KPattern::kIdWithoutDirection},
};

// Nothing in an event-type symbol is used to choose a channel, so its pattern starts out on any
// channel of the LIN bus.
constexpr KAppChannel kAnyLinChannel{kAnyChannel, KBusType::kLin};

std::unique_ptr<KConfigEvent> CreateFromEventSymbol(const KSymbolListItem& item) {
    const auto* pSymbol = std::ranges::find(kEventSymbols, item.mSymbolType, &KEventSymbol::mSymbolType);
    // A symbol type outside the table is not an error here: the caller gets null.
    if (pSymbol == kEventSymbols.end()) {
        return nullptr;
    }
    switch (pSymbol->mPattern) {
        case KPattern::kEventType:
            // Only this kind takes the symbol's name and a channel; the other kinds are built from
            // event type and bus alone.
            return std::make_unique<KConfigEventType>(pSymbol->mEventType, kAnyLinChannel, item.mSymbolName);
        case KPattern::kDirected:
            return std::make_unique<KConfigDirectedEvent>(pSymbol->mEventType, KBusType::kLin);
        case KPattern::kIdWithDirection:
        case KPattern::kIdWithoutDirection:
            // Both identifier kinds share this line; the comparison supplies the constructor's
            // direction argument, true for symbol type 30 and false for 33.
            return std::make_unique<KConfigIdEvent>(pSymbol->mEventType, KBusType::kLin,
                                                    pSymbol->mPattern == KPattern::kIdWithDirection);
    }
    // The switch handles every KPattern, so only a value outside the enumeration would get here.
    return nullptr;
}

/// The channel of a database frame symbol: the database's, or else its network's in the setup.
KAppChannel ChannelOfFrameSymbol(const KSymbolListItem& item) {
    KAppChannel channel = gDBLibManager->GetAppChannelMapping(item.mDatabaseName);
    // Any channel counts as undecided, just like no channel; a definite channel from the database
    // is never overruled by the network.
    if ((channel.mChannel == kNoChannel || channel.mChannel == kAnyChannel) && !item.mNetworkName.empty()) {
        // The lookup works on a copy, so a negative result or a network on the wrong bus leaves
        // the database's answer as it was. If the database says LIN without a channel and the
        // network turns out to be on another bus, the frame stays without a channel. Only a
        // database mapped to kAny accepts the network's bus, whichever it is.
        if (KAppChannel found = channel; NetworkNames::GetAppChannel(item.mNetworkName, found) >= 0 &&
                                         (channel.mBusType == KBusType::kAny || found.mBusType == channel.mBusType)) {
            channel = found;
        }
    }
    return channel;
}

template <typename Event>
std::unique_ptr<KConfigEvent> ReadText(std::unique_ptr<Event> pEvent, std::istream& stream,
                                       KConfEventOwnerInterface* pOwner) {
    // The owner is in place before the reading starts, so ReadObject can rely on it. A result of 0
    // means failure: the partly read event is destroyed and the caller gets null.
    pEvent->SetOwner(pOwner);
    return pEvent->ReadObject(stream) != 0 ? std::move(pEvent) : nullptr;
}

}  // namespace

KLINConfigEventFactory::KLINConfigEventFactory() {
    TQAssertInitializedLinDll();
}

// There is nothing to copy, but by delegating a copy runs the same initialisation assertion as a
// new factory.
KLINConfigEventFactory::KLINConfigEventFactory(const KLINConfigEventFactory& /*other*/) : KLINConfigEventFactory() {}

std::unique_ptr<KConfigEvent> KLINConfigEventFactory::CreateObject(const KSymbolListItem* pItem,
                                                                   const std::string& /*text*/,
                                                                   bool considerEventTriggeredFrames) {
    if (pItem == nullptr) {
        return nullptr;
    }
    // Decided before the bus test, so the mBusType of an event-type symbol is not looked at; the
    // table alone tells whether it belongs here.
    if (pItem->mKind == KSymbolListItem::KKind::kEventType) {
        return CreateFromEventSymbol(*pItem);
    }
    if (pItem->mBusType != static_cast<std::int32_t>(KBusType::kLin)) {
        return nullptr;
    }
    // The name joins both parts: database Body and symbol Status give Body::Status.
    return std::make_unique<KConfigLinMessage>(pItem->mDatabaseName + "::" + pItem->mSymbolName,
                                               ChannelOfFrameSymbol(*pItem), considerEventTriggeredFrames);
}

std::unique_ptr<KConfigEvent> KLINConfigEventFactory::CreateObject(std::string_view tag, std::istream& stream,
                                                                   KConfEventOwnerInterface* pOwner,
                                                                   bool considerEventTriggeredFrames) {
    // The tag has been read already and selects the class for what follows in the stream. An
    // unknown tag gives null and leaves the stream untouched.
    if (tag == KConfigEvent::sConfIdEvent) {
        return ReadText(std::make_unique<KConfigIdEvent>(), stream, pOwner);
    }
    if (tag == KConfigEvent::sConfDirEvent) {
        return ReadText(std::make_unique<KConfigDirectedEvent>(), stream, pOwner);
    }
    if (tag == KConfigEvent::sConfEventType) {
        // This class and KConfigLinMessage have makers of their own that take the owner, so they
        // bypass ReadText. Only the message is told about event-triggered frames.
        return KConfigEventType::CreateObject(stream, pOwner);
    }
    if (tag == KConfigEvent::sConfLinMsg) {
        return KConfigLinMessage::CreateObject(stream, pOwner, considerEventTriggeredFrames);
    }
    return nullptr;
}

std::unique_ptr<KConfigEvent> KLINConfigEventFactory::CreateConfigEventFromConfigMessage(
    const KConfigMessage* pMessage, bool considerEventTriggeredFrames) {
    if (pMessage == nullptr) {
        return nullptr;
    }
    // With nothrow, a lack of memory yields a null pointer that the check below can report; plain
    // new would throw before reaching it.
    std::unique_ptr<KConfigLinMessage> pLinMessage(new (std::nothrow)
                                                       KConfigLinMessage(*pMessage, considerEventTriggeredFrames));
    HOST_CHECK_AS(pLinMessage != nullptr, "msgLinCfg");
    return pLinMessage;
}

std::unique_ptr<KConfigEvent> KLINConfigEventFactory::CreateRawMessage(std::uint32_t id, KAppChannel channel,
                                                                       bool /*isRemote*/,
                                                                       bool /*considerEventTriggeredFrames*/) {
    if (channel.mBusType != KBusType::kLin) {
        return nullptr;
    }
    // The message gets only the channel number, which is why other buses are turned away above.
    // Both flags of the call are ignored, so a remote request and a data frame with the same
    // identifier and channel get the same pattern.
    return std::make_unique<KConfigLinMessage>(id, channel.mChannel, false);
}

std::unique_ptr<KConfigEvent> KLINConfigEventFactory::CreateNode(KAppChannel /*channel*/, const std::string& /*name*/,
                                                                 std::uint32_t /*dirFlags*/,
                                                                 bool /*considerEventTriggeredFrames*/) {
    return nullptr;
}

std::unique_ptr<KConfigEvent> KLINConfigEventFactory::CreateRange(std::uint32_t /*low*/, std::uint32_t /*high*/,
                                                                  KAppChannel /*channel*/,
                                                                  bool /*considerEventTriggeredFrames*/) {
    return nullptr;
}
