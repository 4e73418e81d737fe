#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum class KOutputPage : int { kSystem = 0, kScript = 1 };

enum class KSeverity : std::uint32_t { kInformation = 0x40000000, kWarning = 0x80000000, kError = 0xC0000000 };

struct KOutputLine {
    KOutputPage mPage;
    KSeverity mSeverity;
    std::string mText;
};

/// Adds a line to the write window. Safe on any thread.
void WriteOutput(KOutputPage page, KSeverity severity, std::string_view text);

using KOutputHandler = std::function<void(const KOutputLine&)>;

/// Takes over the write window, and gives the handler that had it; without a handler its lines go to standard error.
/// The handler must not write to the window itself.
KOutputHandler SetOutputHandler(KOutputHandler handler);

/// A message that the host words itself, addressed by group and number.
struct KHostNotice {
    int mGroup;
    int mNumber;

    friend bool operator==(const KHostNotice&, const KHostNotice&) = default;
};

inline constexpr KHostNotice kNoticeServicesFileMissing{9, 41};
inline constexpr KHostNotice kNoticeInteractiveMasterInUse{18, 18};

/// Writes one of the host's own messages, filled in with `parameter`.
void TessaroWriteParams(KHostNotice notice, std::string_view parameter = {});
