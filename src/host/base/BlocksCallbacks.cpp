#include "host/base/BlocksCallbacks.h"

namespace TQModules {

namespace {

class KBlocksCallbacks final : public IBlocksCallbacks {
public:
    void Write(KOutputPage page, KSeverity severity, std::string_view text) override {
        WriteOutput(page, severity, text);
    }
};

}  // namespace

IBlocksCallbacks& GetBlocksCallbacks() {
    static KBlocksCallbacks sCallbacks;
    return sCallbacks;
}

}  // namespace TQModules
