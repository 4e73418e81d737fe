#include "host/setup/SSBus.h"

#include <algorithm>
#include <utility>

std::string KSSBus::KSSChannel::GetName() const {
    return (GetBusType() == KBusType::kLin ? "LIN " : "CAN ") + std::to_string(GetNumber());
}

KSSBus::~KSSBus() {
    for (ISSBusItem* pItem : GetItems()) {
        pItem->Detach(*this);
    }
}

ISSCollection<const ISSChannel> KSSBus::GetChannels() const {
    ISSCollection<const ISSChannel> channels;
    for (const KSSChannel& channel : mChannels) {
        channels.push_back(&channel);
    }
    return channels;
}

ISSCollection<const ISSDataBase> KSSBus::GetDatabases() const {
    return mDatabase ? ISSCollection<const ISSDataBase>{&*mDatabase} : ISSCollection<const ISSDataBase>{};
}

void KSSBus::AddItem(ISSBusItem& item) {
    mItems.push_back(&item);
    mListeners.Notify(&ISSBusEvents::OnAttachItem, item);
}

void KSSBus::RemoveItem(ISSBusItem& item) {
    if (std::erase(mItems, &item) != 0) {
        mListeners.Notify(&ISSBusEvents::OnDetachItem, item);
    }
}

void KSSBus::SetName(std::string name) {
    if (name != mName) {
        mName = std::move(name);
        mProperties.FireChange();
    }
}

void KSSBus::SetActive(bool isActive) {
    if (std::exchange(mIsActive, isActive) != isActive) {
        mProperties.FireChange();
    }
}

bool KSSBus::HasChannel(KChannel channel) const {
    return std::ranges::find(mChannels, channel, &KSSChannel::GetNumber) != mChannels.end();
}

void KSSBus::AttachChannel(KChannel channel) {
    if (!HasChannel(channel)) {
        mChannels.emplace_back(KAppChannel{channel, mType});
        mListeners.Notify(&ISSBusEvents::OnAttachChannel);
    }
}

void KSSBus::DetachChannel(KChannel channel) {
    if (mChannels.remove_if([channel](const KSSChannel& entry) { return entry.GetNumber() == channel; }) != 0) {
        mListeners.Notify(&ISSBusEvents::OnDetachChannel);
    }
}
