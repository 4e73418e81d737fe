/*
 * Starts the module's initialisation on demand; once BeginLinInitialization has set the flag,
 * further calls request nothing.
 */
#include "lin/base/Initialization.h"

#include <utility>

#include "host/base/ControlCallbacks.h"

namespace {

bool gIsInitialized = false;

}  // namespace

void TQAssertInitializedLinDll() {
    if (!gIsInitialized) {
        TQModules::GetControlCallbacks().InitializeLinDll();
    }
}

bool BeginLinInitialization() {
    return !std::exchange(gIsInitialized, true);
}
