#include "host/base/Singletons.h"

#include <vector>

namespace NSingletons {
namespace {

std::vector<KDestroyFunction> gDestroyFunctions;

}  // namespace

void RegisterDestructableSingleton(KDestroyFunction destroy) {
    gDestroyFunctions.push_back(destroy);
}

void DestroySingletons() {
    while (!gDestroyFunctions.empty()) {
        const KDestroyFunction destroy = gDestroyFunctions.back();
        gDestroyFunctions.pop_back();
        destroy();
    }
}

}  // namespace NSingletons
