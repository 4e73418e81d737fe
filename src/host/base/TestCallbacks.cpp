#include "host/base/TestCallbacks.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/base/IniFile.h"
#include "host/base/Text.h"

namespace {

constexpr int kOutputsPerModule = 2;

class KTestCallbacks final : public TQModules::ITestCallbacks {
public:
    std::vector<std::string> GetRelayModuleNames(int model) const override {
        std::vector<std::string> names;
        for (const std::string_view line :
             KGetPrivateProfileSectionA("RelayModules", gTessaroIniPath, KIniNameMatch::kIgnoringCase)) {
            if (const auto entry = SplitIniEntry(line);
                entry && !entry->first.empty() && ParseNumber<int>(entry->second) == model) {
                names.emplace_back(entry->first);
            }
        }
        return names;
    }

    std::optional<KRelayModuleChannels> ResolveRelayModule(int model, const std::optional<std::string>& name,
                                                           int output) const override {
        const std::vector<std::string> names = GetRelayModuleNames(model);
        const auto found = name ? std::ranges::find(names, *name) : names.begin();
        if (found == names.end() || output < 1 || output > kOutputsPerModule) {
            return std::nullopt;
        }
        return KRelayModuleChannels{fmt::format("{}_Out{}", *found, output), fmt::format("{}_Supply", *found)};
    }
};

}  // namespace

TQModules::ITestCallbacks& TQModules::GetTestCallbacks() {
    static KTestCallbacks sCallbacks;
    return sCallbacks;
}
