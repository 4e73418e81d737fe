/*
 * Keeps the identifier and the name of a database frame in step. Setting one looks up the other,
 * and Notify repeats the look-up after a database change, adopts what is new, and tells the client
 * and, if the settings ask for it, the user. Each look-up also refreshes the publisher and the
 * node-specific name as side effects, so these two belong to the latest search.
 */
#include "lin/event/DatabaseLinMessageId.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "host/base/Check.h"
#include "host/base/GlobalParameters.h"
#include "host/base/texts/ConsistencyTexts.h"
#include "host/database/ConsistentDialog.h"
#include "host/database/DBLibManager.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/LinDbAbstraction.h"

namespace {

using TarnLib::ILINFrame;

// Event-triggered frames qualify in any case, unconditional ones only if they are not excluded,
// and other kinds not at all.
bool MayBeDynamic(const ILINFrame& frame) {
    return frame.GetKind() == TarnLib::KFrameKind::kEventTriggered ||
           (frame.GetKind() == TarnLib::KFrameKind::kUnconditional && !frame.IsExcluded());
}

// Gives no prefix: identifier 26 reads "1a" or "26", depending on the host's number format.
std::string IdText(std::uint8_t id) {
    return gIsHex() ? fmt::format("{:x}", id) : std::to_string(id);
}

}  // namespace

// Does no look-up, so the publisher stays empty until a later search finds one.
KDatabaseLinMessageId::KDatabaseLinMessageId(std::string_view name, std::uint8_t id, KChannel channel)
    : KNotifiableObject(true), mId(id), mName(SymbolPartOf(name)), mChannel(channel) {}

KDatabaseLinMessageId::KDatabaseLinMessageId(std::string_view name, KChannel channel, bool isNotified)
    : KNotifiableObject(isNotified), mChannel(channel) {
    SetName(name);
}

KDatabaseLinMessageId::KDatabaseLinMessageId(std::uint8_t id, KChannel channel, const KLinSubIdentifier& subIdentifier,
                                             bool isNotified)
    : KNotifiableObject(isNotified), mChannel(channel) {
    SetIdAndDynamicSubIdentifier(id, subIdentifier);
}

std::string KDatabaseLinMessageId::GetDBLookupName() const {
    return std::string(SymbolPartOf(GetMessageName()));
}

void KDatabaseLinMessageId::SetIdAndDynamicSubIdentifier(std::uint8_t id, const KLinSubIdentifier& subIdentifier) {
    mId = id;
    mSubIdentifier = subIdentifier;
    const ILINFrame* pFrame = FindCurrentIdInDB();
    // Without a match the old name goes too, since it would belong to another identifier.
    mName = pFrame != nullptr ? pFrame->GetName() : std::string();
}

void KDatabaseLinMessageId::SetName(std::string_view name) {
    mName = SymbolPartOf(name);
    // SetIdFromName leaves the identifier alone when it finds nothing, so the old frame's would
    // otherwise stay beside the new name.
    mId = kUnknownId;
    SetIdFromName();
}

void KDatabaseLinMessageId::Notify() {
    // Copied before any search, because the searches clear the node-specific name that may be part
    // of it.
    const std::string shownName = GetMessageName();
    if (!gDBLibManager->HasDatabases()) {
        // The identifier is kept and the client is not told. Once databases are loaded again, the
        // name can be recovered from the identifier.
        mName.clear();
        ForgetFindings();
    } else if (const ILINFrame* pNamed = FindCurrentNameInDB()) {
        // With an unchanged identifier nothing is reported; the search has already refreshed the
        // publisher.
        if (pNamed->GetId() != mId) {
            FollowId(pNamed->GetId(), shownName);
        }
    } else if (const ILINFrame* pNumbered = FindCurrentIdInDB()) {
        FollowName(pNumbered->GetName());
    } else if (!mName.empty()) {
        FollowRemoval(shownName);
    }
}

// Expects at least one loaded database, which therefore also holds for SetName and the constructor
// that takes only a name.
bool KDatabaseLinMessageId::SetIdFromName() {
    HOST_CHECK_AS(gDBLibManager->HasDatabases(), "gDBLibManager->DBNetworks->Count > 0");
    const ILINFrame* pFrame = FindCurrentNameInDB();
    if (pFrame != nullptr) {
        mId = pFrame->GetId();
    }
    return pFrame != nullptr;
}

const ILINFrame* KDatabaseLinMessageId::FindCurrentIdInDB() {
    ForgetFindings();
    const TarnLib::ILINBus* pBus = GetBus();
    if (pBus == nullptr) {
        return nullptr;
    }
    // Several frames can share such an identifier, so the plain look-up by number could return the
    // wrong one.
    if (IsDynamic(mSubIdentifier)) {
        return FindDynamicFrame(*pBus);
    }
    const ILINFrame* pFrame = pBus->FindFrame(mId);
    if (pFrame != nullptr) {
        TakePublisher(*pFrame);
    }
    // This runs even if the bus has no frame with the identifier. It can replace the publisher
    // just taken, but the frame returned remains the one found by number.
    if (mSubIdentifier.mNad != 0) {
        FindNodeSpecificName(pBus);
    }
    return pFrame;
}

// Looks for the first slave with the same supplier and NAD, then for the message id in its
// configurable frames. Finding the entry gives true even if no special name results.
bool KDatabaseLinMessageId::FindNodeSpecificName(const TarnLib::ILINBus* pBus) {
    if (pBus == nullptr) {
        return false;
    }
    const auto slave = std::ranges::find_if(pBus->GetSlaveNodes(), [this](const TarnLib::ILINSlaveNode* pSlave) {
        return pSlave->GetAttributes().mSupplierId == GetSupplierID() && pSlave->GetNAD() == GetNAD();
    });
    if (slave == pBus->GetSlaveNodes().end()) {
        return false;
    }
    const auto& entries = (*slave)->GetConfigurableFrames();
    const auto entry = std::ranges::find(entries, GetMessageID(), &GetConfigFrameMessageId);
    if (entry == entries.end()) {
        return false;
    }
    // Only a frame whose own identifier differs needs the special name. If slave "Door" has
    // "Lamp", defined with 10 hex, at 12 hex, the name becomes "Door::Lamp".
    if (const ILINFrame& frame = (*entry)->GetLINFrame(); frame.GetId() != mId) {
        mNodeSpecificName = (*slave)->GetName() + "::" + frame.GetName();
        TakePublisher(frame);
    }
    return true;
}

const TarnLib::ILINBus* KDatabaseLinMessageId::GetBus() const {
    return GetLinBusForChannel(mChannel);
}

const ILINFrame* KDatabaseLinMessageId::FindCurrentNameInDB() {
    ForgetFindings();
    const TarnLib::ILINBus* pBus = GetBus();
    const ILINFrame* pFrame = pBus != nullptr ? pBus->GetFrames().Find(mName) : nullptr;
    if (pFrame != nullptr) {
        TakePublisher(*pFrame);
        if (mSubIdentifier.mNad != 0) {
            FindNodeSpecificName(pBus);
        }
    }
    return pFrame;
}

// Walks all frames with the identifier and returns the first whose standard sub-identifier
// matches. Null means that none fits, though a publisher may have been noted on the way.
const ILINFrame* KDatabaseLinMessageId::FindDynamicFrame(const TarnLib::ILINBus& bus) {
    for (const ILINFrame* pFrame : bus.GetFrames()) {
        if (pFrame->GetId() != mId) {
            continue;
        }
        // Even if the sub-identifier fits none of the frames, their publisher is the best guess there is.
        TakePublisher(*pFrame);
        if (!MayBeDynamic(*pFrame)) {
            continue;
        }
        const auto* pStandard = KLinDbAbstraction::GetInstance().GetStdDynamicFrameSubIdentifier(pFrame);
        if (pStandard != nullptr && IsSameSubIdentifier(*pStandard, mSubIdentifier)) {
            return pFrame;
        }
    }
    return nullptr;
}

void KDatabaseLinMessageId::ForgetFindings() {
    mNodeSpecificName.clear();
    mPublisherName.clear();
}

// A frame without a publisher leaves the name as it is, so an earlier finding survives; callers
// clear it through ForgetFindings before they search.
void KDatabaseLinMessageId::TakePublisher(const ILINFrame& frame) {
    if (const TarnLib::ILINNode* pPublisher = GetFirstFrameEntry(frame)) {
        mPublisherName = pPublisher->GetName();
    }
}

void KDatabaseLinMessageId::FollowId(std::uint8_t id, const std::string& shownName) {
    // The new identifier is in place before the dialog opens and the client is told; the old one
    // is kept only for the dialog's text.
    const std::uint8_t oldId = std::exchange(mId, id);
    if (gCheckIncons()) {
        KConsistentDialog2{KReason::kIdChanged, KResStr(NConsistencyText::kIdChanged) + shownName, IdText(oldId),
                           IdText(id)}
            .DoModal();
    }
    NotifyClient(KReason::kIdChanged);
}

void KDatabaseLinMessageId::FollowName(const std::string& name) {
    // The setting governs the dialog alone; the client is notified either way.
    if (gCheckIncons()) {
        KConsistentDialog2{KReason::kNameChanged, KResStr(NConsistencyText::kNameChanged) + IdText(mId), mName, name}
            .DoModal();
    }
    // Set after the dialog, which still shows the old name, and before the client is told, so that
    // it reads the new one.
    mName = name;
    NotifyClient(KReason::kNameChanged);
}

void KDatabaseLinMessageId::FollowRemoval(const std::string& shownName) {
    // A removal is governed by the setting for errors, unlike a changed name or identifier.
    if (gCheckErrors()) {
        const std::string client =
            GetClient() != nullptr ? GetClient()->GetDescription() : KResStr(NConsistencyText::kUnknownClient);
        KConsistentDialog2{KReason::kRemoved, KResStr(NConsistencyText::kRemoved) + client, shownName, IdText(mId)}
            .DoModal();
    }
    // With the name gone, further notifications don't report the same removal again. The
    // identifier stays, so a frame that later appears under it is picked up by FollowName.
    mName.clear();
    NotifyClient(KReason::kRemoved);
}
