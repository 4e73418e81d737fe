#pragma once

#include <algorithm>
#include <concepts>
#include <utility>
#include <vector>

#include "host/setup/SimulationSetup.h"

/// What all nodes and blocks share: the buses they are on, each with its active flag, and the listeners to their
/// properties. An item starts out active on a bus.
template <std::derived_from<ISSBusItem> Interface>
class KSSItemBase : public Interface {
public:
    KSSItemBase() = default;
    KSSItemBase(const KSSItemBase&) = delete;
    KSSItemBase& operator=(const KSSItemBase&) = delete;

    /// An item that the setup doesn't own may still be attached here. It is half gone by now, so the buses'
    /// listeners don't get to see it.
    ~KSSItemBase() override {
        for (const KLink& link : std::exchange(mLinks, {})) {
            link.mpBus->ForgetItem(*this);
        }
    }

    ICMProperties& GetPropertyObject() override { return mProperties; }

    bool GetActive(const ISSBus& bus) const override {
        const auto link = std::ranges::find(mLinks, &bus, &KLink::mpBus);
        return link != mLinks.end() && link->mIsActive;
    }

    HRESULT SetActive(ISSBus& bus, bool isActive) override {
        const auto link = std::ranges::find(mLinks, &bus, &KLink::mpBus);
        if (link == mLinks.end()) {
            return E_INVALIDARG;
        }
        if (std::exchange(link->mIsActive, isActive) != isActive) {
            FireChange();
        }
        return S_OK;
    }

    ISSCollection<ISSBus> GetBuses() const override {
        ISSCollection<ISSBus> buses(mLinks.size());
        std::ranges::transform(mLinks, buses.begin(), &KLink::mpBus);
        return buses;
    }

    bool IsAttachedTo(const ISSBus& bus) const override {
        return std::ranges::find(mLinks, &bus, &KLink::mpBus) != mLinks.end();
    }

    HRESULT Attach(ISSBus& bus) override {
        if (IsAttachedTo(bus)) {
            return S_FALSE;
        }
        mLinks.push_back({&bus, true});
        bus.AddItem(*this);
        return S_OK;
    }

    HRESULT Detach(ISSBus& bus) override {
        if (std::erase_if(mLinks, [&bus](const KLink& link) { return link.mpBus == &bus; }) == 0) {
            return S_FALSE;
        }
        bus.RemoveItem(*this);
        return S_OK;
    }

    /// The channels of all the item's buses.
    std::vector<KAppChannel> GetChannels() const {
        std::vector<KAppChannel> channels;
        for (const KLink& link : mLinks) {
            for (const ISSChannel* pChannel : link.mpBus->GetChannels()) {
                channels.push_back({pChannel->GetNumber(), pChannel->GetBusType()});
            }
        }
        return channels;
    }

    void FireChange() const { mProperties.FireChange(); }

private:
    struct KLink {
        ISSBus* mpBus;
        bool mIsActive;
    };

    std::vector<KLink> mLinks;
    KPropertyNotifier mProperties;
};
