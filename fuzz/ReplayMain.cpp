// In place of libFuzzer: gives the target each file that is named on the command line, first in the order given and
// then once more the other way round. An input whose outcome depends on the inputs before it would make a finding
// that doesn't replay alone, so that is a failure too.

#include <ranges>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "FuzzHost.h"

int main(int argc, char** argv) {
    Require(argc > 1, "there are inputs");
    struct KInput {
        const char* mpFile;
        std::string mBytes;
        std::uint64_t mOutcome = 0;
    };
    std::vector<KInput> inputs;
    for (const char* pFile : std::span(argv + 1, argv + argc)) {
        auto bytes = ReadWholeFile(NPathUtils::KPath(pFile));
        Require(bytes.has_value(), "the input can be read");
        inputs.push_back({pFile, std::move(*bytes)});
    }
    for (KInput& input : inputs) {
        fmt::print(stderr, "{}\n", input.mpFile);
        input.mOutcome = RunAlone(input.mBytes);
    }
    int status = 0;
    for (const KInput& input : std::views::reverse(inputs)) {
        if (RunAlone(input.mBytes) != input.mOutcome) {
            fmt::print(stderr, "{}: the outcome differs after other inputs\n", input.mpFile);
            status = 1;
        }
    }
    return status;
}
