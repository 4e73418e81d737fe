// The object form and the one-line text form of the configured LIN events.

#include <istream>
#include <ostream>

#include "host/base/Check.h"
#include "lin/base/TextualEntry.h"
#include "lin/trigger/ConfigDirectedEvent.h"
#include "lin/trigger/ConfigIdEvent.h"
#include "lin/trigger/ConfigLINEventWithoutID.h"
#include "lin/trigger/ConfigLinResponseEvent.h"

namespace {

// Second word of a text line, after the tag that names the event class. The ReadObject methods
// start at this word, so the class tag must already be off the stream when they are called.
constexpr std::string_view kTextVersion = "V1";

/// A 32-bit value that the object form keeps as an int.
void WriteAsInt(std::uint32_t value) {
    // A value with the top bit set goes out as a negative number: 0x80000000 becomes -2147483648,
    // and ReadAsInt turns that back into the same bits.
    WriteTextualEntry(static_cast<std::int32_t>(value));
}

void ReadAsInt(std::uint32_t& value) {
    // Starts from the present value, so the field keeps it if the read leaves the carrier
    // untouched.
    auto carrier = static_cast<std::int32_t>(value);
    ReadTextualEntry(carrier);
    value = static_cast<std::uint32_t>(carrier);
}

/// The head of the text of a directed or an identifier event: the version and the base's tag. A wrong word is
/// reported, and reading goes on.
void ReadTextHead(std::istream& stream) {
    std::string version;
    std::string busEventString;
    // On an empty stream both words stay empty and both checks report. The stream is then in its
    // failed state, which makes the caller's own extraction fail and its ReadObject return 0.
    stream >> version >> busEventString;
    HOST_CHECK_AS(version == kTextVersion, "version.compare(\"V1\") == 0");
    HOST_CHECK_AS(busEventString == KConfigEvent::sBusEvent, "busEventString.compare(sBusEvent) == 0");
}

}  // namespace

// Directed events

KConfigDirectedEvent::KConfigDirectedEvent(KPersistentConstructor /*tag*/, int version) {
    ReadFields(version);
}

// The calls pass no field names, so only the order ties an entry to its field: base part, type,
// flags, as in WriteObject. The version has no influence on what is read.
void KConfigDirectedEvent::ReadFields(int /*version*/) {
    ReadBusEventObject();
    ReadTextualEntry(mEventType);
    ReadAsInt(mDirFlags);
}

KBool KConfigDirectedEvent::WriteObject() const {
    return WriteCatching([this] {
        WriteBusEventObject();
        WriteTextualEntry(mEventType);
        WriteAsInt(mDirFlags);
    });
}

KBool KConfigDirectedEvent::WriteText(std::ostream& stream, KFileVersion /*version*/) const {
    stream << sConfDirEvent << ' ' << kTextVersion << ' ';
    // ReadTextHead expects the base's tag right behind the version, so the base's part has to come
    // before the fields of this class.
    KConfigBusEvent::WriteObject50(stream, *this);
    // No blank or line end follows the last number. Whoever writes more to the stream has to
    // separate it.
    stream << mEventType << ' ' << mDirFlags;
    return !stream.fail();
}

int KConfigDirectedEvent::ReadObject(std::istream& stream) {
    ReadTextHead(stream);
    // The values go into locals first, so that a malformed line leaves the type and the flags
    // alone. The base's part is read straight into the object and isn't held back in this way.
    KEventType type{};
    int dirFlags = 0;
    // Every field has to be there: a line that was cut short is refused.
    if (KConfigBusEvent::ReadObject(stream) == 0 || !(stream >> type >> dirFlags)) {
        return 0;
    }
    mEventType = type;
    mDirFlags = static_cast<std::uint32_t>(dirFlags);
    return 1;
}

// Identifier events

KConfigIdEvent::KConfigIdEvent(KPersistentConstructor /*tag*/, int version) {
    ReadFields(version);
}

// The two identifier bounds are read directly, while the direction flags and the config type pass
// through an int. WriteObject makes the same split, and both sides have to keep it.
void KConfigIdEvent::ReadFields(int /*version*/) {
    ReadBusEventObject();
    ReadTextualEntry(mEventType);
    ReadTextualEntry(mId);
    ReadTextualEntry(mUpperId);
    ReadAsInt(mDirFlags);
    ReadAsInt(mConfigType);
}

KBool KConfigIdEvent::WriteObject() const {
    return WriteCatching([this] {
        WriteBusEventObject();
        WriteTextualEntry(mEventType);
        WriteTextualEntry(mId);
        WriteTextualEntry(mUpperId);
        WriteAsInt(mDirFlags);
        WriteAsInt(mConfigType);
    });
}

KBool KConfigIdEvent::WriteText(std::ostream& stream, KFileVersion /*version*/) const {
    stream << sConfIdEvent << ' ' << kTextVersion << ' ';
    KConfigBusEvent::WriteObject50(stream, *this);
    // The config type comes last, although it decides how the two bounds are meant. For the range
    // 16 to 20 on a decimal stream, the type is followed by 16 20, then the direction flags, then
    // the config type.
    stream << mEventType << ' ' << mId << ' ' << mUpperId << ' ' << mDirFlags << ' ' << mConfigType;
    return !stream.fail();
}

int KConfigIdEvent::ReadObject(std::istream& stream) {
    ReadTextHead(stream);
    KEventType type{};
    std::uint32_t id = 0;
    std::uint32_t upperId = 0;
    int dirFlags = 0;
    int configType = 0;
    // The base's words lie in front of the type, so its read has to be the left operand; the
    // extraction on the right runs only if that succeeded.
    if (KConfigBusEvent::ReadObject(stream) == 0 || !(stream >> type >> id >> upperId >> dirFlags >> configType)) {
        return 0;
    }
    mEventType = type;
    mId = id;
    mUpperId = upperId;
    mDirFlags = static_cast<std::uint32_t>(dirFlags);
    mConfigType = static_cast<std::uint32_t>(configType);
    return 1;
}

// Events without identifier

KConfigLINEventWithoutID::KConfigLINEventWithoutID(KPersistentConstructor /*tag*/, int /*version*/) {
    // The version passed to the constructor is ignored. The base layer has a version of its own,
    // which ReadBaseObject hands to the lambda.
    ReadBaseObject(KConfigEventType::sCurrentSerializationVersion,
                   [this](int version) { KConfigEventType::ReadBaseFields(version); });
}

KBool KConfigLINEventWithoutID::WriteObject() const {
    return WriteCatching([this] {
        // Writes KConfigEventType as a layer with its own version number. This class adds no
        // entries after it, and the constructor accordingly stops after the base.
        WriteBaseObject(typeid(KConfigEventType), KConfigEventType::sCurrentSerializationVersion,
                        [this] { KConfigEventType::WriteBaseFields(); });
    });
}

// Frames

KConfigLinMessage::KConfigLinMessage(KPersistentConstructor /*tag*/, int version) : KConfigLinMessage(false) {
    ReadFields(version);
}

// Also writes the frame layer inside a KConfigLinResponseEvent. A new entry here therefore needs a
// higher kSerializationVersion and a matching branch in ReadFields, or both classes misread their
// older files.
void KConfigLinMessage::WriteFields() const {
    WriteBaseObject(typeid(KConfigMessage), KConfigMessage::sCurrentSerializationVersion,
                    [this] { KConfigMessage::WriteBaseFields(); });
    WriteTextualEntry(mConsiderEventTriggeredFrames);
}

void KConfigLinMessage::ReadFields(int version) {
    constexpr int kFirstVersionWithFlag = 2;
    // A file without versions is of the current layout.
    if (version == kNoVersion) {
        version = kSerializationVersion;
    }
    ReadBaseObject(KConfigMessage::sCurrentSerializationVersion,
                   [this](int baseVersion) { KConfigMessage::ReadBaseFields(baseVersion); });
    // Version 1 ends after the base layer, so reading a flag there would take an entry that
    // belongs to whatever comes next. With version 1 the flag stays false; from version 2 on it is
    // read.
    mConsiderEventTriggeredFrames = false;
    if (version >= kFirstVersionWithFlag) {
        ReadTextualEntry(mConsiderEventTriggeredFrames);
    }
    // Runs once the base fields and the flag have their final values.
    UpdateAssociatedFrames();
}

KBool KConfigLinMessage::WriteObject() const {
    return WriteCatching([this] { WriteFields(); });
}

KBool KConfigLinMessage::WriteText(std::ostream& stream, KFileVersion version) const {
    // This class adds just its tag and the text version to the line. mConsiderEventTriggeredFrames
    // has no place of its own in the text form, and ReadObject doesn't look for it.
    stream << sConfLinMsg << ' ' << kTextVersion << ' ';
    return KConfigMessage::WriteText(stream, version);
}

int KConfigLinMessage::ReadObject(std::istream& stream) {
    std::string version;
    std::string baseTag;
    // Stricter than ReadTextHead: a wrong version ends the read with 0. The base's tag has to be
    // present, but its wording isn't compared.
    if (!(stream >> version) || version != kTextVersion || !(stream >> baseTag)) {
        return 0;
    }
    const int result = KConfigMessage::ReadObject(stream);
    // Done whatever the result is, because a failed read may have changed some of the base's
    // fields before it gave up.
    UpdateAssociatedFrames();
    return result;
}

// Responses

KConfigLinResponseEvent::KConfigLinResponseEvent(KPersistentConstructor /*tag*/, int /*version*/)
    : KConfigLinResponseEvent(false) {
    RestoreResponseDefaults();
    // The layers are nested: the lambda reads the frame layer with that layer's own version, and
    // the frame layer reads the KConfigMessage layer inside it. The response entries come after
    // both.
    ReadBaseObject(kSerializationVersion, [this](int version) { KConfigLinMessage::ReadFields(version); });
    ReadResponseFields();
}

// Thirteen entries in the same order as in WriteObject. No version is consulted here, so an entry
// added or moved on one side alone would shift the values of those behind it.
void KConfigLinResponseEvent::ReadResponseFields() {
    KResponseConditions& conditions = mConditions;
    ReadTextualEntry(conditions.mCSError);
    ReadTextualEntry(conditions.mIllegalResponse);
    ReadTextualEntry(conditions.mNoResponse);
    ReadTextualEntry(conditions.mValidFrame);
    ReadTextualEntry(conditions.mConsiderResponseContent);
    ReadTextualEntry(conditions.mStartComparePosition);
    ReadTextualEntry(conditions.mComparedContentList);
    ReadTextualEntry(conditions.mConsiderInitialNAD);
    ReadTextualEntry(conditions.mInitalNAD);
    ReadTextualEntry(conditions.mConsiderConfiguredNAD);
    ReadTextualEntry(conditions.mConfiguredNAD);
    ReadTextualEntry(conditions.mSupplierID);
    ReadTextualEntry(conditions.mFunctionID);
}

KBool KConfigLinResponseEvent::WriteObject() const {
    return WriteCatching([this] {
        // Calls WriteFields and not the frame's WriteObject, so that the frame's entries land
        // inside this layer and the whole object is written under a single WriteCatching.
        WriteBaseObject(typeid(KConfigLinMessage), kSerializationVersion, [this] { KConfigLinMessage::WriteFields(); });
        const KResponseConditions& conditions = mConditions;
        WriteTextualEntry(conditions.mCSError);
        WriteTextualEntry(conditions.mIllegalResponse);
        WriteTextualEntry(conditions.mNoResponse);
        WriteTextualEntry(conditions.mValidFrame);
        WriteTextualEntry(conditions.mConsiderResponseContent);
        WriteTextualEntry(conditions.mStartComparePosition);
        WriteTextualEntry(conditions.mComparedContentList);
        WriteTextualEntry(conditions.mConsiderInitialNAD);
        WriteTextualEntry(conditions.mInitalNAD);
        WriteTextualEntry(conditions.mConsiderConfiguredNAD);
        WriteTextualEntry(conditions.mConfiguredNAD);
        WriteTextualEntry(conditions.mSupplierID);
        WriteTextualEntry(conditions.mFunctionID);
    });
}
