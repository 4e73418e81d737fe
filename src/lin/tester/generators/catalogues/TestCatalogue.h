#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace SlaveConformanceTester {

/// A set of what test cases can ask of the slave under test (the IUT) and its test bench.
enum class KAbilities : std::uint32_t {
    kNone = 0,
    kNever = 1U << 0,  ///< No IUT has it.

    kSubscribedFrame = 1U << 1,  ///< At least one unconditional frame, as is the next.
    kPublishedFrame = 1U << 2,
    kEventFrame = 1U << 3,  ///< Publishes an event-triggered frame.
    kInterbyteSpaces = 1U << 4,
    kWakeUp = 1U << 5,  ///< Sends wake-up sequences.
    kDeviceClass2 = 1U << 6,

    kReconfiguration = 1U << 7,
    kAssignFrameIDResponse = 1U << 8,
    kAssignNAD = 1U << 9,
    kAssignNADResponse = 1U << 10,
    kChangeNAD = 1U << 11,  ///< The conditional change of the NAD.
    kChangeNADResponse = 1U << 12,
    kSaveConfiguration = 1U << 13,

    kRelayReset = 1U << 14,
    kSleepDetection = 1U << 15,  ///< The bench tells sleep from wake by the supply current.

    kBaud2400 = 1U << 16,
    kBaud9600 = 1U << 17,
    kBaud10417 = 1U << 18,
    kBaud19200 = 1U << 19,

    kFixedDNN = 1U << 20,
    kHardwareDNNOnly = 1U << 21,
    kSoftwareDNNOnly = 1U << 22,
    kHardwareAndSoftwareDNN = 1U << 23,
    kFixedClock = 1U << 24,
    kAutobauding = 1U << 25,
};

constexpr KAbilities operator|(KAbilities left, KAbilities right) {
    return KAbilities{static_cast<std::uint32_t>(left) | static_cast<std::uint32_t>(right)};
}

constexpr bool Includes(KAbilities set, KAbilities subset) {
    return (set | subset) == set;
}

constexpr KAbilities When(bool condition, KAbilities abilities) {
    return condition ? abilities : KAbilities::kNone;
}

/// An "int" parameter of a test function. Its value is text because some are written in hexadecimal.
struct KTestParameter {
    std::string_view mName;
    std::string_view mValue;
};

/// Those without a name are unused.
using KTestParameters = std::array<KTestParameter, 4>;

struct KTestGroup;

/// A row of a catalogue. The test library knows the cases by these very texts, odd spellings included.
struct KTestCase {
    std::string_view mIdent{};
    std::string_view mTitle{};
    std::string_view mFunction{};
    KTestParameters mParameters{};

    /// Each set that the IUT lacks a part of enters the case once as not runnable.
    std::array<KAbilities, 2> mNeeds{};

    /// If set, takes the title's place for an IUT of device class 2.
    std::string_view mClass2Title{};

    /// If set, the row stands for this group and its other fields are unused.
    const KTestGroup* mpSubgroup = nullptr;
};

struct KTestGroup {
    std::string_view mIdent;
    std::string_view mTitle;
    std::span<const KTestCase> mRows;
};

struct KTestCatalogue {
    std::string_view mName;
    std::span<const KTestGroup> mGroups;
    std::string_view mStartFunction;
    std::string_view mStopFunction;

    /// Appended to the test function and the title of every case.
    std::string_view mFunctionSuffix{};
    std::string_view mTitleSuffix{};

    /// Whether every case carries the parameter "TestCaseDescription", which is always empty.
    bool mHasDescriptions = false;
};

struct KCatalogueSize {
    std::size_t mGroups = 0;  ///< Subgroups included.
    std::size_t mCases = 0;
};

KCatalogueSize Measure(const KTestCatalogue& catalogue);

extern const KTestCatalogue kLin13Catalogue;
extern const KTestCatalogue kLin20Catalogue;
extern const KTestCatalogue kLin20NoReconfCatalogue;
extern const KTestCatalogue kLin21Catalogue;
extern const KTestCatalogue kISO17987Catalogue;
extern const KTestCatalogue kJ2602Catalogue;

/// Shorthand for the parameter column of the tables.
namespace NCatalogueRows {

constexpr KTestParameter Int(std::string_view name, std::string_view value) {
    return {name, value};
}

constexpr KTestParameters SubCase(std::string_view number) {
    return {Int("SubTestCaseNr", number)};
}

/// Bytes count from 1, and 9 is the checksum. Bits 0 to 7 are data, 8 is the stop bit, 9 the first one after it.
constexpr KTestParameters BitError(std::string_view byte, std::string_view bit) {
    return {Int("byteIndex", byte), Int("bitIndex", bit)};
}

}  // namespace NCatalogueRows
}  // namespace SlaveConformanceTester
