/*
 * Converts one channel's LIN settings between the members, a text line of the configuration file
 * and the structure of the hardware dialog. The table of variants links a protocol type to its
 * code and to the version it builds on. The dialog gets the code, while the file gets the base
 * version and, except in the oldest layout, the type. On reading, TakeProtocolType() brings type
 * and version back into agreement.
 */
#include "lin/channel/LinChipConfig.h"

#include <algorithm>
#include <array>
#include <locale>
#include <sstream>
#include <utility>

#include <fmt/printf.h>

#include "host/archive/Persistency.h"
#include "host/measurement/RTStub.h"
#include "lin/base/Initialization.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/LinProtocol.h"

namespace {

struct KVariant {
    KLinProtocolType mType;
    double mCode;  ///< Stands for the variant where only a version number has room.
    double mBaseVersion;
};

constexpr std::array kVariants{
    KVariant{KLinProtocolType::kOem, 2.001, 2.0},
    KVariant{KLinProtocolType::kJ2602, 2.002, 2.0},
    KVariant{KLinProtocolType::kVariant3, 2.003, 1.3},
    KVariant{KLinProtocolType::kVariant4, 2.004, 2.0},
};

/// In the order in which the hardware dialog offers them.
constexpr std::array kSupportedVersions{2.3, 2.2, 2.1, 2.0, 1.3, 1.2, 1.1, 2.002, 2.003, 2.001};

constexpr std::uint32_t kSpecialTransceiver = 45;
constexpr KFileVersion kFirstVersionWithType = CreateVersion(3, 0, 32);

// Searches by whichever member is passed, so the same table turns a type into a code and a code
// into a type. Null means that the value belongs to no variant.
template <typename T>
const KVariant* FindVariant(T KVariant::* pField, T value) {
    // Doubles are compared exactly: 2.001 is found, but the same number after a detour through a
    // float is not.
    const auto found = std::ranges::find(kVariants, value, pField);
    return found != kVariants.end() ? &*found : nullptr;
}

double GetDatabaseVersionNumber(const TarnLib::ILINBus& bus) {
    const KVariant* pVariant =
        FindVariant(&KVariant::mType, GetLinProtocolTypeFromString(bus.GetProtocolVersionString()));
    // A type without a table entry falls back to the plain version number of the bus.
    return pVariant != nullptr ? pVariant->mCode : LinProtocolVersionToNumber(bus.GetBaseProtocolVersion());
}

/// Keeps the field on failure, where the stream would overwrite it.
template <typename T>
bool ReadField(std::istream& stream, T& field) {
    if (T value{}; stream >> value) {
        field = value;
    }
    // A failed stream stays failed, so one unreadable field makes the later reads fail too and
    // their fields keep their values. Reaching the end of the text is no failure, so the last
    // field on a line still counts.
    return !stream.fail();
}

template <typename... Fields>
bool WriteFields(const char* pFormat, Fields... fields) {
    KPersistency::AssertNotBinary();
    return KPersistency::WriteLine(fmt::sprintf(pFormat, fields...));
}

}  // namespace

KLinChipConfig::KLinChipConfig() {
    TQAssertInitializedLinDll();
}

double KLinChipConfig::GetProtocolVersion() const {
    const KVariant* pVariant = FindVariant(&KVariant::mType, mProtocolType);
    // With the type kVariant3 the member may hold 2.003, but the result is 1.3.
    return pVariant != nullptr ? pVariant->mBaseVersion : mProtocolVersion;
}

TarnLib::LINBaseProtocolVersion KLinChipConfig::GetBaseProtocolVersion() const {
    return LinProtocolVersionFromNumber(GetProtocolVersion());
}

LINHW KLinChipConfig::GetLinHw(KChannel channel) const {
    LINHW hardware;
    const auto extendedInfo = RTLinGetHWInfoEx(channel);
    hardware.mHasSpecialTransceiver = extendedInfo && extendedInfo->mTransceiver == kSpecialTransceiver;
    const KRTHardwareInfo info = RTLinGetHWInfo(channel);
    hardware.mHardwareType = info.mType;
    hardware.mHardwareVersion = info.mVersion;

    hardware.mBaudrate = mBaudrate;
    // The raw member, so that the dialog sees a variant's code such as 2.003. SetObject() finds
    // the type again from that code.
    hardware.mProtocolVersion = mProtocolVersion;
    hardware.mFirstFlag = mFirstFlag;
    hardware.mSecondFlag = mSecondFlag;
    hardware.mThirdFlag = mThirdFlag;
    GetLinHwSupportedProtcols(hardware.mHardwareType, hardware.mpSupportedProtocols, hardware.mSupportedProtocolCount);

    // Without a database network, the database fields keep their -1 and the two flags that
    // announce them stay 0.
    if (const TarnLib::ILINBus* pBus = GetLinBusForChannel(channel)) {
        // The bus gives its speed in kbit/s: 19.2 becomes 19200.
        hardware.mDatabaseBaudrate = static_cast<float>(pBus->GetSpeed() * 1000);
        hardware.mDatabaseProtocolVersion = GetDatabaseVersionNumber(*pBus);
        hardware.mHasDatabaseBaudrate = 1;
        hardware.mHasDatabaseProtocolVersion = 1;
    }
    return hardware;
}

bool KLinChipConfig::GetLinHwSupportedProtcols(std::uint16_t /*hardwareType*/, double*& pVersions,
                                               std::uint32_t& count) {
    // The new list is allocated before the old one is freed, so a failed allocation leaves the
    // caller's pointer intact. A null pointer is fine to start with.
    delete[] std::exchange(pVersions, new double[kSupportedVersions.size()]);
    std::ranges::copy(kSupportedVersions, pVersions);
    count = kSupportedVersions.size();
    return true;
}

bool KLinChipConfig::SetObject(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // Makes the decimal point valid whatever the global locale is.
    stream.imbue(std::locale::classic());
    // The order of the reads must match the format strings of the write methods. A flag has to be
    // 0 or 1, since the stream fails on any other number.
    ReadField(stream, mBaudrate);
    ReadField(stream, mSecondFlag);
    ReadField(stream, mThirdFlag);
    ReadField(stream, mProtocolVersion);
    ReadField(stream, mFirstFlag);
    // Comes after the version has been read, because the type may replace it: 2.0 with the type
    // kOem becomes 2.001. For a file older than 3.0.32 the type isn't read and keeps its value.
    if (std::int32_t type = 0; KPersistency::GetFileVersion() >= kFirstVersionWithType && ReadField(stream, type)) {
        TakeProtocolType(static_cast<KLinProtocolType>(type));
    }
    return true;
}

bool KLinChipConfig::SetObject(const LINHW& hardware) {
    mBaudrate = hardware.mBaudrate;
    mProtocolVersion = hardware.mProtocolVersion;
    mFirstFlag = hardware.mFirstFlag != 0;
    mSecondFlag = hardware.mSecondFlag != 0;
    mThirdFlag = hardware.mThirdFlag != 0;
    const KVariant* pVariant = FindVariant(&KVariant::mCode, mProtocolVersion);
    // 2.002 gives kJ2602, while 2.2 is no variant's code and gives kStandard.
    TakeProtocolType(pVariant != nullptr ? pVariant->mType : KLinProtocolType::kStandard);
    return true;
}

void KLinChipConfig::TakeProtocolType(KLinProtocolType type) {
    mProtocolType = type;
    if (type == KLinProtocolType::kVariant4) {
        // No longer offered: the version that it builds on takes its place.
        mProtocolVersion = GetProtocolVersion();
        // Must follow the line above, where GetProtocolVersion() still needs the variant's type to
        // return 2.0.
        mProtocolType = KLinProtocolType::kStandard;
    } else if (const KVariant* pVariant = FindVariant(&KVariant::mType, type)) {
        mProtocolVersion = pVariant->mCode;
    }
}

bool KLinChipConfig::WriteObject50() const {
    // Only the base version is written, so a variant can't be told from it when the line is read
    // back.
    return WriteFields("%f %i %i %f %i", mBaudrate, mSecondFlag, mThirdFlag, GetProtocolVersion(), mFirstFlag);
}

bool KLinChipConfig::WriteObject() const {
    return WriteFields("%f %i %i %f %i %d", mBaudrate, mSecondFlag, mThirdFlag, GetProtocolVersion(), mFirstFlag,
                       static_cast<std::int32_t>(mProtocolType));
}
