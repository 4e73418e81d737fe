#include "host/base/GUICallbacks.h"

TQModules::KGUICallbacks& TQModules::GetGUICallbacks() {
    static KGUICallbacks sCallbacks;
    return sCallbacks;
}
