#include "host/setup/block/ConfigurationRoot.h"

#include <utility>

#include "host/base/GlobalParameters.h"
#include "host/setup/Setup.h"

void KConfigurationRoot::Park() {
    if (!IsParked()) {
        mModeBeforeParking = mNodeMode;
        SetNodeMode(KNodeMode::kInactive);
        RemoveFromBoxManager();
    }
}

void KConfigurationRoot::Unpark() {
    if (const auto mode = std::exchange(mModeBeforeParking, std::nullopt)) {
        AddToBoxManager();
        SetNodeMode(*mode);
    }
}

void RegisterBlocksToRT() {
    for (KConfigurationRoot* pBlock : KSetup::Instance().GetItems<KConfigurationRoot>()) {
        if (!pBlock->RegisterRT(false)) {
            pBlock->RegisterRT(true);
        }
        if (gApplicationIsQuillon && !pBlock->RegisterAnlyzNodeToRT(false)) {
            pBlock->RegisterAnlyzNodeToRT(true);
        }
    }
}
