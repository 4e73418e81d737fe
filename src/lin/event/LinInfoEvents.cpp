#include "lin/event/LinInfoEvents.h"

#include "host/base/Check.h"
#include "lin/channel/LinBaudrateManager.h"

std::uint8_t KLinCSModelUpdate::GetUpdate(std::size_t index) const {
    const auto updates = GetRecord().GetValidUpdates();
    return HOST_CHECK_AS(index < updates.size(), "index < mNumUpdates") ? updates[index] : 0;
}

void KLinBaudrateManager::SetHardwareInfo(const KLinHardwareInfo* pEvent) {
    if (pEvent != nullptr) {
        SetHardwareInfo(pEvent->GetRecord());
    }
}
