#include "host/base/GlobalParameters.h"

bool gApplicationIsQuillon = false;
bool gIsSimulatedMode = false;

namespace {

KGlobalParametersData gParameters;

}  // namespace

KGlobalParametersData& GetGlobalParametersData() {
    return gParameters;
}
