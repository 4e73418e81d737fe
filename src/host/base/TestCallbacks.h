#pragma once

#include <optional>
#include <string>
#include <vector>

/// The two channels of a relay module between which the device under test is wired.
struct KRelayModuleChannels {
    std::string mOutputChannel;
    std::string mSupplierChannel;
};

namespace TQModules {

/// The host's test system. Its relay modules are the "Name=Model" lines of the ini file's section [RelayModules].
class ITestCallbacks {
public:
    virtual std::vector<std::string> GetRelayModuleNames(int model) const = 0;

    /// For the module of that name or, without a name, the first of the model; `output` is 1 or 2. Nothing if the test
    /// system has no such module or output.
    virtual std::optional<KRelayModuleChannels> ResolveRelayModule(int model, const std::optional<std::string>& name,
                                                                   int output) const = 0;

protected:
    ~ITestCallbacks() = default;
};

ITestCallbacks& GetTestCallbacks();

}  // namespace TQModules
