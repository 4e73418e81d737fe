// In place of libFuzzer: gives the target each file that is named on the command line.

#include <span>

#include <fmt/format.h>

#include "FuzzHost.h"

int main(int argc, char** argv) {
    Require(argc > 1, "there are inputs");
    for (const char* pFile : std::span(argv + 1, argv + argc)) {
        fmt::print(stderr, "{}\n", pFile);
        const auto input = ReadWholeFile(NPathUtils::KPath(pFile));
        Require(input.has_value(), "the input can be read");
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input->data()), input->size());
    }
}
