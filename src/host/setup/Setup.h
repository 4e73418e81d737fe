#pragma once

#include <memory>
#include <vector>

#include "host/setup/SSBus.h"

/// Owns the buses, nodes and blocks of the open configuration. The analysis edition has no buses, only loose blocks.
class KSetup final : public ISSConfiguration {
public:
    static KSetup& Instance();

    ISSCollection<ISSBus> GetBuses() const override;
    ISSBus* GetCurrentBus() const override;

    /// The new bus has no channel yet.
    KSSBus& AddBus(std::string name, KBusType type = KBusType::kLin);

    /// Null if no bus has the channel.
    KSSBus* FindBus(KAppChannel channel);

    /// Takes the item over, attaches it to the bus if one is given, and initialises it if it is persistent.
    template <std::derived_from<ISSBusItem> Item>
    Item& Insert(std::unique_ptr<Item> pItem, ISSBus* pBus) {
        Item& item = *pItem;
        Adopt(std::move(pItem), pBus);
        return item;
    }

    /// Detaches the item and hands it back. Null for one that the setup doesn't own.
    std::unique_ptr<ISSBusItem> Remove(ISSBusItem& item);

    /// Those of the setup's items that are a T, attached or not, oldest first.
    template <typename T = ISSBusItem>
    ISSCollection<T> GetItems() const {
        ISSCollection<T> items;
        for (const auto& pItem : mItems) {
            if (auto* pMatch = dynamic_cast<T*>(pItem.get())) {
                items.push_back(pMatch);
            }
        }
        return items;
    }

    /// Parks a block there, in place of an earlier one.
    void PutOnClipboard(std::unique_ptr<ISSBusItem> pItem);

    /// Inserts the clipboard's block. Null if it holds none.
    ISSBusItem* Paste(ISSBus* pBus);

    /// Removes the items, newest first, and then the buses.
    void Clear();

private:
    KSetup() = default;

    void Adopt(std::unique_ptr<ISSBusItem> pItem, ISSBus* pBus);

    std::vector<std::unique_ptr<KSSBus>> mBuses;
    std::vector<std::unique_ptr<ISSBusItem>> mItems;
    std::unique_ptr<ISSBusItem> mpClipboard;
    ISSBus* mpCurrentBus = nullptr;
};
