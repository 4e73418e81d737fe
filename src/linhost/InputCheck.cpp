#include "linhost/InputCheck.h"

#include <optional>

#include "host/base/InputFiles.h"
#include "linhost/Command.h"

namespace {

void Check(const std::string& output, const NPathUtils::KPath& ownInput) {
    if (const std::optional<std::string> input = FindInputFileAt(NPathUtils::KPath(output), ownInput)) {
        throw KFailure(output + ": the output may not be one of the inputs (" + *input + ")");
    }
}

}  // namespace

void CheckIsNoInput(const std::string& output) {
    if (output != "-") {
        Check(output, {});
    }
}

void CheckIsNoOtherInput(const std::string& config) {
    Check(config, NPathUtils::KPath(config));
}
