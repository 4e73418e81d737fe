/*
 * Matches LIN checksum and transmission errors against a condition on the frame identifier: all of
 * them, a single one or an inclusive range. mConfigType tells how mId and mUpperId are meant and
 * whether the event has a direction at all. IsEventConfigured and GetIdRelation first pass the
 * event through PassesTypeAndDirection and look at its identifier only afterwards. Edits arrive as
 * meta types in Set, which hands an identifier to SetIdCondition and tells the observers once the
 * new value is stored.
 */
#include "lin/trigger/ConfigIdEvent.h"

#include <fmt/format.h>

#include "host/base/Check.h"
#include "host/base/GlobalParameters.h"
#include "host/base/LinTypes.h"
#include "host/setup/ConfigMessage.h"
#include "host/setup/MBBusSystemMgr.h"
#include "lin/event/LinFrameErrors.h"

namespace {

using enum KConfigEventMetaType;
using KRelation = KConfigEvent::KIdRelation;

constexpr std::uint32_t kAnyIdBits = 0xFFFF;
// Stands for all identifiers where the condition travels as a signed number. The range offered for
// sId therefore starts at -1 and not at 0.
constexpr std::int32_t kAllIdsValue = -1;

// Follows the global display setting: 26 becomes "1a" in hexadecimal mode, without a prefix, and
// "26" otherwise.
std::string IdText(std::uint32_t id) {
    return gIsHex() ? fmt::format("{:x}", id) : std::to_string(id);
}

}  // namespace

// Starts with all identifiers. Without a direction the flags are 0 and KHasDirFlag is missing, so
// sDirection is neither listed nor writeable.
KConfigIdEvent::KConfigIdEvent(KEventType type, KBusType busType, bool hasDirection)
    : KConfigBusEvent({kAnyChannel, busType}),
      mEventType(type),
      mDirFlags(hasDirection ? kRX | kTX : 0),
      mConfigType(hasDirection ? kAllIds | KHasDirFlag : kAllIds) {}

bool KConfigIdEvent::PassesTypeAndDirection(const KGeneralEvent& event) const {
    if (event.GetType() != mEventType || !TestEventConfigured(event)) {
        return false;
    }
    switch (mEventType) {
        case KEventType::kLinCRCError: {
            HOST_CHECK_AS(HasDirection(), "mConfigType & KHasDirFlag");
            const auto* pCrcError = dynamic_cast<const KLinCRCError*>(&event);
            if (!HOST_CHECK_AS(pCrcError != nullptr, "crcError != NULL")) {
                return false;
            }
            // Each direction other than kRx counts as sending. With mDirFlags equal to kRX, a
            // received frame passes and one with another direction doesn't; with both flags set,
            // either passes.
            return ((pCrcError->GetDir() != KLinDirection::kRx ? kTX : kRX) & mDirFlags) != 0;
        }
        case KEventType::kLinSendError:
            // The direction flags play no part here: the event type and the base's test have
            // already decided.
            return true;
        default:
            HOST_REPORT("false");
            return false;
    }
}

bool KConfigIdEvent::IsEventConfigured(const KGeneralEvent& event, bool /*isRuntime*/) const {
    if (!PassesTypeAndDirection(event)) {
        return false;
    }
    const std::uint32_t idType = GetIdType();
    // Answered before the cast, so an event needs to be a frame only where its identifier matters.
    if (idType == kAllIds) {
        return true;
    }
    const auto* pFrame = dynamic_cast<const KLinMessageDescriptor*>(&event);
    if (!HOST_CHECK_AS(pFrame != nullptr, "msgDesc != NULL")) {
        return false;
    }
    const std::uint32_t id = pFrame->GetId();
    if (idType == kOneId) {
        return id == mId;
    }
    if (!HOST_CHECK_AS(idType == KRange, "idType == KRange")) {
        return false;
    }
    // Both ends belong to the range: with 16 to 20, the identifiers 16 and 20 match and 21
    // doesn't.
    return mId <= id && id <= mUpperId;
}

// Tells on which side of the condition an identifier lies. With the range 16 to 20, 12 is kBelow,
// 18 is kConfigured and 25 is kAbove. An event that fails on type, channel or direction is
// kUnrelated, whatever its identifier.
KConfigEvent::KIdRelation KConfigIdEvent::GetIdRelation(const KGeneralEvent& event) const {
    if (!PassesTypeAndDirection(event)) {
        return KRelation::kUnrelated;
    }
    if (GetIdType() == kAllIds) {
        return KRelation::kConfigured;
    }
    const auto* pFrame = dynamic_cast<const KLinMessageDescriptor*>(&event);
    if (!HOST_CHECK_AS(pFrame != nullptr, "msgDesc != NULL")) {
        return KRelation::kUnrelated;
    }
    const std::uint32_t id = pFrame->GetId();
    // A single identifier is treated as a range with mId at both ends. Its mUpperId can't serve,
    // because SetIdCondition leaves kAllIdentifiers there.
    const std::uint32_t upper = (mConfigType & kOneId) != 0 ? mId : mUpperId;
    if (id < mId) {
        return KRelation::kBelow;
    }
    return id > upper ? KRelation::kAbove : KRelation::kConfigured;
}

bool KConfigIdEvent::IsSimilarEvent(const KGeneralEvent& event) const {
    // The type alone decides; channel, direction and identifier may differ.
    return event.GetType() == mEventType;
}

std::unique_ptr<KConfigEvent> KConfigIdEvent::Clone() const {
    return std::make_unique<KConfigIdEvent>(*this);
}

bool KConfigIdEvent::IsSimilarConfigEvent(const KConfigEvent& other) const {
    return GetConfigEventType() == other.GetConfigEventType();
}

std::string KConfigIdEvent::GetName() const {
    switch (GetIdType()) {
        case kAllIds:
            return "All ids";
        case kOneId: {
            // The lookup uses the channel as well as the identifier, so the same number can show
            // different names on different channels. The number itself is the fallback for an
            // empty name.
            const KDatabaseBusMessageId frame(GetAppChannel(), mId);
            return frame.GetMessageName().empty() ? IdText(mId) : frame.GetMessageName();
        }
        case KRange:
            return IdText(mId) + " - " + IdText(mUpperId);
        default:
            return {};
    }
}

// Has a text for the two types that PassesTypeAndDirection handles, and is empty for others.
std::string KConfigIdEvent::GetType() const {
    switch (mEventType) {
        case KEventType::kLinSendError:
            return "LIN-TransmissionError";
        case KEventType::kLinCRCError:
            return "LIN-ChecksumError";
        default:
            return {};
    }
}

KConfigEventMetaTypes KConfigIdEvent::GetMetaTypes() const {
    KConfigEventMetaTypes types{sId, sName, sType, sChannel, sBusType};
    if (HasDirection()) {
        types.push_back(sDirection);
    }
    return types;
}

// The name, the type and the bus type are listed by GetMetaTypes but can only be read.
bool KConfigIdEvent::IsMetaTypeWriteable(KConfigEventMetaType type) const {
    return type == sId || type == sChannel || (type == sDirection && HasDirection());
}

KConfigEventMetaTypeValues KConfigIdEvent::GetMetaTypeValues(KConfigEventMetaType type) const {
    if (auto values = GetTypeAndDirectionValues(*this, type)) {
        return *values;
    }
    return type == sId ? KConfigEventMetaTypeValues::Range(kAllIdsValue, kLinMaxFrameId)
                       : KConfigBusEvent::GetMetaTypeValues(type);
}

KConfigEventMetaTypeVariant KConfigIdEvent::Get(KConfigEventMetaType type) const {
    if (auto value = GetTypeAndDirection(*this, type, mDirFlags)) {
        return *std::move(value);
    }
    if (type != sId) {
        return KConfigBusEvent::Get(type);
    }
    // The shape of the variant carries the kind of condition: -1, a range or a plain number.
    // SetIdCondition tells the kinds apart by the same shapes.
    switch (GetIdType()) {
        case kAllIds:
            return KConfigEventMetaTypeVariant::Long(kAllIdsValue);
        case KRange:
            return KConfigEventMetaTypeVariant::Range(mId, mUpperId);
        default:
            return KConfigEventMetaTypeVariant::Long(static_cast<std::int32_t>(mId));
    }
}

bool KConfigIdEvent::Set(KConfigEventMetaType type, const KConfigEventMetaTypeVariant& value) {
    if (!IsMetaTypeWriteable(type)) {
        return false;
    }
    if (type == sId) {
        if (!SetIdCondition(value)) {
            return false;
        }
    } else if (type == sDirection) {
        if (value.GetType() != KConfigEventMetaTypeVariant::LONG) {
            return false;
        }
        const auto dirFlags = static_cast<std::uint32_t>(value.GetLong());
        HOST_CHECK_AS(HasDirection() && (dirFlags & ~(kRX | kTX)) == 0,
                      "(mConfigType & KHasDirFlag) != 0 && (dirFlags & ~(kRX | kTX)) == 0");
        mDirFlags = dirFlags;
    } else {
        // Returns the base's result directly, so the notification below covers the identifier and
        // the direction only.
        return KConfigBusEvent::Set(type, value);
    }
    NotifyObservers(*this);
    return true;
}

bool KConfigIdEvent::SetIdCondition(const KConfigEventMetaTypeVariant& value) {
    // Which identifiers are valid depends on the bus type of the present channel.
    const KBusSpecification specification = KMBBusSystemMgr::Instance().GetBusSpecification(GetAppChannel().mBusType);
    std::uint32_t idType = 0;
    // Both bounds start at kAllIdentifiers, and a bound that the condition doesn't use keeps it:
    // both for all identifiers, the upper one for a single identifier.
    std::uint32_t id = kAllIdentifiers;
    std::uint32_t upperId = kAllIdentifiers;
    if (value.GetType() == KConfigEventMetaTypeVariant::LONG && value.GetLong() == kAllIdsValue) {
        idType = kAllIds;
    } else if (value.GetType() == KConfigEventMetaTypeVariant::LONG) {
        id = static_cast<std::uint32_t>(value.GetLong());
        if (!specification.IsValidId(id, kAnyIdBits)) {
            return false;
        }
        idType = kOneId;
    } else if (value.GetType() == KConfigEventMetaTypeVariant::RANGE) {
        std::tie(id, upperId) = value.GetRange();
        // The lower end has to be strictly below the upper one: 16 to 20 can be taken, while 16 to
        // 16 and 20 to 16 are refused. Both ends must also be valid on the bus.
        if (id >= upperId || !specification.IsValidId(id, kAnyIdBits) ||
            !specification.IsValidId(upperId, kAnyIdBits)) {
            return false;
        }
        idType = KRange;
    } else {
        HOST_REPORT("value.GetType() == KConfigEventMetaTypeVariant::RANGE");
        return false;
    }
    // The fields change only after the checks, so a refused value leaves the old condition whole.
    // Bits outside kIdTypeMask are kept; a plain assignment would clear them.
    mConfigType = (mConfigType & ~kIdTypeMask) | idType;
    mId = id;
    mUpperId = upperId;
    return true;
}

bool KConfigIdEvent::Compare(const KConfigEvent& other) const {
    const auto* pOther = dynamic_cast<const KConfigIdEvent*>(&other);
    // The cast also accepts classes derived from this one, hence the extra comparison of the event
    // kinds. Direction flags count only where the events have a direction.
    if (pOther == nullptr || GetConfigEventType() != other.GetConfigEventType() ||
        !KConfigBusEvent::operator==(*pOther) || mEventType != pOther->mEventType ||
        HasDirection() != pOther->HasDirection() || (HasDirection() && mDirFlags != pOther->mDirFlags)) {
        return false;
    }
    switch (GetIdType()) {
        case kAllIds:
            return true;
        case kOneId:
            return mId == pOther->mId;
        case KRange:
            return mId == pOther->mId && mUpperId == pOther->mUpperId;
        default:
            HOST_REPORT("false");
            return false;
    }
}
