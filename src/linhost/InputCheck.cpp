#include "linhost/InputCheck.h"

#include <unistd.h>

#include <optional>

#include "host/base/InputFiles.h"
#include "linhost/Command.h"
#include "linhost/StandardOutput.h"

namespace {

void Refuse(const std::string& output, const std::optional<std::string>& input) {
    if (input) {
        throw KFailure(NameOutput(output) + ": the output may not be one of the inputs (" + *input + ")");
    }
}

}  // namespace

void CheckIsNoInput(const std::string& output) {
    // Appended to a log that is still being read, the results would be read again, without end.
    Refuse(output, output == "-" ? FindInputFileOn(STDOUT_FILENO) : FindInputFileAt(NPathUtils::KPath(output)));
}

void CheckIsNoOtherInput(const std::string& config) {
    Refuse(config, FindInputFileAt(NPathUtils::KPath(config), NPathUtils::KPath(config)));
}
