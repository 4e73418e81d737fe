#include "host/setup/Setup.h"

#include <algorithm>
#include <utility>

#include "host/setup/block/ConfigurationRoot.h"

KSetup& KSetup::Instance() {
    // Never destroyed: the items belong to a module that may be gone at exit. The host's shut-down clears it.
    static auto& sSetup = *new KSetup;
    return sSetup;
}

ISSCollection<ISSBus> KSetup::GetBuses() const {
    ISSCollection<ISSBus> buses(mBuses.size());
    std::ranges::transform(mBuses, buses.begin(), [](const auto& pBus) { return pBus.get(); });
    return buses;
}

ISSBus* KSetup::GetCurrentBus() const {
    return mpCurrentBus != nullptr || mBuses.empty() ? mpCurrentBus : mBuses.front().get();
}

KSSBus& KSetup::AddBus(std::string name, KBusType type) {
    return *mBuses.emplace_back(std::make_unique<KSSBus>(std::move(name), type));
}

KSSBus* KSetup::FindBus(KAppChannel channel) {
    const auto found = std::ranges::find_if(mBuses, [channel](const auto& pBus) {
        return pBus->GetBusType() == channel.mBusType && pBus->HasChannel(channel.mChannel);
    });
    return found != mBuses.end() ? found->get() : nullptr;
}

void KSetup::Adopt(std::unique_ptr<ISSBusItem> pItem, ISSBus* pBus) {
    ISSBusItem& item = *mItems.emplace_back(std::move(pItem));
    if (pBus != nullptr) {
        mpCurrentBus = pBus;
        item.Attach(*pBus);
    }
    if (auto* pPersistent = dynamic_cast<KPersistentBase*>(&item)) {
        pPersistent->Initialize();
    }
}

std::unique_ptr<ISSBusItem> KSetup::Remove(ISSBusItem& item) {
    const auto found = std::ranges::find(mItems, &item, &std::unique_ptr<ISSBusItem>::get);
    if (found == mItems.end()) {
        return nullptr;
    }
    std::unique_ptr<ISSBusItem> pItem = std::move(*found);
    mItems.erase(found);
    for (ISSBus* pBus : item.GetBuses()) {
        item.Detach(*pBus);
    }
    return pItem;
}

void KSetup::PutOnClipboard(std::unique_ptr<ISSBusItem> pItem) {
    mpClipboard = std::move(pItem);
    if (auto* pBlock = dynamic_cast<KConfigurationRoot*>(mpClipboard.get())) {
        pBlock->Park();
    }
}

ISSBusItem* KSetup::Paste(ISSBus* pBus) {
    if (auto* pBlock = dynamic_cast<KConfigurationRoot*>(mpClipboard.get())) {
        pBlock->Unpark();
    }
    return mpClipboard != nullptr ? &Insert(std::move(mpClipboard), pBus) : nullptr;
}

void KSetup::Clear() {
    mpClipboard.reset();
    while (!mItems.empty()) {
        Remove(*mItems.back());
    }
    mpCurrentBus = nullptr;
    // Out of the list first: an item that a dying bus detaches may ask for the buses.
    std::exchange(mBuses, {}).clear();
}
