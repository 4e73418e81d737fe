/*
 * Reads the user's services file, an ini file, into transport-layer switches and diagnostic
 * services. The first lookup loads the numbers of all sections into mParameterOverrides, and later
 * lookups are answered from there. ReadParameterOverrides() is the one place that applies ranges
 * and defaults. The results are joined with &=, which still makes every call, so one run reports
 * all problems instead of only the first. The switches and services are filled by
 * ReadServicesFile(), while the neutral NAD can be read without it.
 */
#include "lin/tester/generators/ServicesFile.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>

#include "host/base/DiagnosticIds.h"
#include "host/base/IniFile.h"
#include "host/base/Saturate.h"
#include "host/base/texts/GeneratorTexts.h"
#include "lin/tester/generators/TestModuleWriter.h"

namespace SlaveConformanceTester {

// Callers name only what differs from these values: {.mMax = 1} is a required key from 0 to 1 with
// the default 0.
struct KServicesFile::KRule {
    std::int32_t mMin = 0;
    std::int32_t mMax = 0;
    std::int32_t mDefault = 0;
    bool mMayBeMissing = false;
};

namespace {

using namespace NGeneratorText;

constexpr std::string_view kGeneralSection = "General";
constexpr std::string_view kSwitchSection = "_TP_Settings";
// Blanks and tabs count as well, so the line "SID 34" means the same as "SID=34".
constexpr std::string_view kSeparators = "= \t";

constexpr std::array<std::pair<std::string_view, bool KTransportLayerSwitches::*>, 4> kSwitchKeys{{
    {"DiagRespLostOnDiagRequestError", &KTransportLayerSwitches::mDiagRespLostOnDiagRequestError},
    {"InvalidReadByIDAnswered", &KTransportLayerSwitches::mInvalidReadByIDAnswered},
    {"CheckSegmentedResponseLength", &KTransportLayerSwitches::mCheckSegmentedResponseLength},
    {"CheckSegmentedResponseContent", &KTransportLayerSwitches::mCheckSegmentedResponseContent},
}};

/// The number that `text` begins with, in the notation of C. One that is too large gives the nearest limit.
std::optional<std::int32_t> ParseLeadingNumber(std::string_view text) {
    // The sign is taken off first, because std::from_chars accepts none for an unsigned type and
    // the prefix of the base comes after it: "-0x10" gives -16.
    const bool isNegative = text.starts_with('-');
    text.remove_prefix(isNegative || text.starts_with('+') ? 1 : 0);
    const bool isHex = text.starts_with("0x") || text.starts_with("0X");
    // A leading 0 means octal and stays in the text, so "010" gives 8 and a plain "0" still gives
    // 0. "08" gives 0 too, as the parsing ends at the 8.
    const int base = isHex ? 16 : text.starts_with('0') ? 8 : 10;
    text.remove_prefix(isHex ? 2 : 0);

    std::uint32_t magnitude = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), magnitude, base).ec;
    // Text without digits is no number, except after "0x": there the 0 itself counts, and the
    // result is 0.
    if (error == std::errc::invalid_argument && !isHex) {
        return std::nullopt;
    }
    // On overflow std::from_chars leaves the variable as it was, which would give 0. With the
    // maximum the cast below reaches its limit: "-5000000000" gives -2147483648.
    if (error == std::errc::result_out_of_range) {
        magnitude = std::numeric_limits<std::uint32_t>::max();
    }
    return SaturatingCast<std::int32_t>((isNegative ? -1.0 : 1.0) * magnitude);
}

/// The ini reader has taken the leading blanks off.
std::string_view GetFirstWord(std::string_view name) {
    return name.substr(0, name.find(' '));
}

}  // namespace

std::int32_t GetSegmentCount(std::int32_t length) {
    if (length <= 0) {
        return 0;
    }
    if (length <= 10) {
        return length <= 5 ? 1 : 2;
    }
    // For 11 to 15 bytes the division gives 0 and the result is 3; 16 to 21 bytes give 4.
    return (length - 10) / 6 + 3;
}

KServicesFile::KServicesFile(NPathUtils::KPath path, KWarningSink warn)
    : mPath(std::move(path)), mWarn(std::move(warn)) {}

bool KServicesFile::ReadNeutralMasterRequestNAD(std::int32_t& nad) {
    return ReadParameterOverrides(kGeneralSection, "Neutral_MasterRequest_NAD",
                                  {.mMin = 128, .mMax = 255, .mDefault = 255}, nad);
}

bool KServicesFile::ReadServicesFile() {
    // Done even without a path, so that nothing from an earlier call remains.
    ClearServices();
    if (!HasPath()) {
        return false;
    }
    bool isSound = ReadSwitches();
    for (const std::string& section : KGetPrivateProfileSectionNamesA(mPath)) {
        if (const std::string_view name = GetFirstWord(section); name != kSwitchSection && name != kGeneralSection) {
            isSound &= ReadUserDiagnosticService(name);
        }
    }
    // Runs after all sections have been read. A mandatory service that was dropped for its SID is
    // therefore reported here as missing too.
    for (const std::string_view name : kMandatoryServices) {
        if (FindService(name) == nullptr) {
            mWarn(KResStr(kServiceMissing).Format(name));
            isSound = false;
        }
    }
    return isSound;
}

const KUserDiagnosticService* KServicesFile::FindService(std::string_view name) const {
    const auto found = std::ranges::find(mServices, name, &KUserDiagnosticService::mName);
    // The pointer leads into mServices and is valid only until that list changes, as it does on
    // the next ReadServicesFile().
    return name.empty() || found == mServices.end() ? nullptr : &*found;
}

bool KServicesFile::Load() {
    // Set before the reading, so that the file is loaded once even if it is empty or faulty.
    mParameterOverridesLoaded = true;
    bool isSound = true;
    for (const std::string& name : KGetPrivateProfileSectionNamesA(mPath)) {
        if (name.empty()) {
            break;
        }
        if (const auto [entry, isNew] = mParameterOverrides.try_emplace(name); isNew) {
            isSound &= LoadSection(name, entry->second);
        } else {
            mWarn(KResStr(kSectionRepeated).Format(name));
            isSound = false;
        }
    }
    return isSound;
}

bool KServicesFile::LoadSection(const std::string& name, KSection& section) {
    bool isSound = true;
    // "general" is a service of its own beside "General", as the cache tells names apart by case too.
    for (const std::string_view line : KGetPrivateProfileSectionA(name, mPath, KIniNameMatch::kExact)) {
        // The number follows the first separator at once, so "Key = 3" has none.
        const std::size_t separator = line.find_first_of(kSeparators);
        const std::string_view key = line.substr(0, separator);
        // Without a separator, separator + 1 would wrap around to 0 and the key itself would be
        // parsed as the number. Such a line is skipped, and its key counts as missing when it is
        // looked up.
        const auto value = key == line ? std::nullopt : ParseLeadingNumber(line.substr(separator + 1));
        // The first value stays: after "SID=1", a line "SID=2" only gives the warning.
        if (value && !section.emplace(key, *value).second) {
            mWarn(KResStr(kKeyRepeated).Format(name, key));
            isSound = false;
        }
    }
    return isSound;
}

bool KServicesFile::ReadParameterOverrides(std::string_view section, std::string_view key, const KRule& rule,
                                           std::int32_t& value) {
    // Set before any return, so that the caller has a usable number even if the result is false.
    value = rule.mDefault;
    if (!HasPath()) {
        return false;
    }
    // Repeated names count against the one call that meets them.
    const bool isSound = mParameterOverridesLoaded || Load();
    const auto keys = mParameterOverrides.find(section);
    if (keys == mParameterOverrides.end() || !keys->second.contains(key)) {
        if (!rule.mMayBeMissing) {
            mWarn(keys == mParameterOverrides.end()
                      ? KResStr(kSectionMissing).Format(section, rule.mDefault, section, key)
                      : KResStr(kKeyMissing).Format(section, key, rule.mDefault));
        }
        // A key that may be missing gives its default without a warning, but a problem found while
        // loading still counts.
        return rule.mMayBeMissing && isSound;
    }
    const std::int32_t stored = keys->second.find(key)->second;
    // A value out of range gives the default and not the nearest limit: with a range of 0 to 254
    // and a default of 0, 300 becomes 0.
    if (stored < rule.mMin || stored > rule.mMax) {
        mWarn(KResStr(kValueOutOfRange).Format(section, key, stored, rule.mMin, rule.mMax, rule.mDefault));
        return false;
    }
    value = stored;
    return isSound;
}

bool KServicesFile::ReadSwitches() {
    bool isSound = true;
    for (const auto& [key, pSwitch] : kSwitchKeys) {
        std::int32_t value = 0;
        isSound &= ReadParameterOverrides(kSwitchSection, key, {.mMax = 1}, value);
        // A missing or invalid key reads as 0 and turns its switch off. The initial values of
        // KTransportLayerSwitches therefore hold only as long as no file is read.
        mSwitches.*pSwitch = value == 1;
    }
    return isSound;
}

bool KServicesFile::ReadUserDiagnosticService(std::string_view name) {
    // The first service with a name is kept, and a further one only makes the result false.
    if (FindService(name) != nullptr) {
        return false;
    }
    KUserDiagnosticService service;
    service.mName = name;
    bool isSound = ReadParameterOverrides(name, "SID", {.mMax = 254}, service.mSID);
    // These are the services of node configuration, which a user service may not take.
    if (service.mSID >= NDiagnosticServices::kAssignNAD && service.mSID <= NDiagnosticServices::kAssignFrameIdRange) {
        mWarn(KResStr(kServiceIdReserved).Format(service.mSID, name));
        return false;
    }
    for (const auto& [key, pBytes] :
         {std::pair{"RequestLen", &service.mRequest}, {"ResponseLen", &service.mResponse}}) {
        std::int32_t length = 0;
        isSound &= ReadParameterOverrides(name, key, {.mMax = 4095, .mMayBeMissing = true}, length);
        // The size has to be set before ReadBytes(), which reads as many bytes as the list holds.
        // The range check keeps the length from 0 to 4095, so the cast never sees a negative
        // number.
        pBytes->resize(static_cast<std::size_t>(length));
    }
    isSound &= ReadBytes(name, "D", service.mRequest);
    isSound &= ReadBytes(name, "R", service.mResponse);
    mServices.push_back(std::move(service));
    return isSound;
}

bool KServicesFile::ReadBytes(std::string_view section, std::string_view prefix, std::vector<std::int32_t>& bytes) {
    bool isSound = true;
    // The keys are numbered from 1: a length of 3 asks for the numbers 1, 2 and 3 after the
    // prefix. Each one that is missing gives its own warning and the value 0.
    for (std::int32_t number = 0; std::int32_t& byte : bytes) {
        isSound &= ReadParameterOverrides(section, BuildIndexedName(prefix, ++number, ""), {.mMax = 255}, byte);
    }
    return isSound;
}

// The loaded sections are left alone, so another ReadServicesFile() works on the same numbers and
// doesn't see later edits to them.
void KServicesFile::ClearServices() {
    mServices.clear();
    mSwitches = {};
}

}  // namespace SlaveConformanceTester
