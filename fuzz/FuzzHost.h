#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "host/base/Application.h"

/// A running host with the module initialised, in a folder of its own that holds copies of the examples.
class KFuzzHost {
public:
    KFuzzHost();
    KFuzzHost(const KFuzzHost&) = delete;
    KFuzzHost& operator=(const KFuzzHost&) = delete;
    ~KFuzzHost();

    NPathUtils::KPath File(std::string_view name) const;
    /// A file of the folder that isn't there, for what an input writes. Some file systems go to the disk when a file
    /// is replaced or cut short, which would take much of an input's time.
    NPathUtils::KPath NewFile(std::string_view name) const;
    NPathUtils::KPath Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path mFolder;
    std::optional<KApplication> mApplication;
};

/// What each target defines. It starts with an empty configuration.
void Fuzz(const KFuzzHost& host, std::string_view input);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size);

/// Adds to the outcome of the input at hand, which an earlier input must not change.
void Record(std::string_view text);

/// Runs one input from the state that every input starts from, and gives a digest of its outcome.
std::uint64_t RunAlone(std::string_view input);

/// Makes the input a finding unless the promise holds.
void Require(bool holds, std::string_view promise);

/// A failed internal check is a finding, except where the module is meant to answer bad input with one.
void TolerateInternalChecks();

/// The input's length picks the settings that are no part of it, so that a seed can be an ordinary file.
constexpr bool HasOption(std::string_view input, int bit) {
    return (input.size() >> bit & 1U) != 0;
}
