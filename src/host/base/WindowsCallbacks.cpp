#include "host/base/WindowsCallbacks.h"

TQModules::KWindowsCallbacks& TQModules::GetWindowsCallbacks() {
    static KWindowsCallbacks sCallbacks;
    return sCallbacks;
}
