#pragma once

#include <list>
#include <optional>

#include "host/setup/SimulationSetup.h"

/// A bus with the operations by which the host changes it.
class KSSBus final : public ISSBus {
public:
    KSSBus(std::string name, KBusType type) : mName(std::move(name)), mType(type) {}
    KSSBus(const KSSBus&) = delete;
    KSSBus& operator=(const KSSBus&) = delete;

    /// Detaches the items that are left.
    ~KSSBus();

    std::string GetName() const override { return mName; }
    KBusType GetBusType() const override { return mType; }
    bool GetActive() const override { return mIsActive; }
    ICMProperties& GetPropertyObject() override { return mProperties; }

    ISSCollection<const ISSChannel> GetChannels() const override;
    ISSCollection<const ISSDataBase> GetDatabases() const override;
    ISSCollection<ISSBusItem> GetItems() const override { return mItems; }

    void Advise(ISSBusEvents& listener) override { mListeners.Add(&listener); }
    void Unadvise(ISSBusEvents& listener) override { mListeners.Remove(&listener); }

    void AddItem(ISSBusItem& item) override;
    void RemoveItem(ISSBusItem& item) override;
    void ForgetItem(const ISSBusItem& item) override { std::erase(mItems, &item); }

    void SetName(std::string name);
    void SetActive(bool isActive);
    void AttachChannel(KChannel channel);
    void DetachChannel(KChannel channel);
    bool HasChannel(KChannel channel) const;

    /// A LIN bus has one description at most.
    void SetDatabase(std::optional<KSSLinLDF> database) { mDatabase = std::move(database); }

private:
    class KSSChannel final : public ISSChannel {
    public:
        explicit KSSChannel(KAppChannel channel) : mChannel(channel) {}

        KChannel GetNumber() const override { return mChannel.mChannel; }
        KBusType GetBusType() const override { return mChannel.mBusType; }
        std::string GetName() const override;

    private:
        KAppChannel mChannel;
    };

    std::string mName;
    KBusType mType;
    bool mIsActive = true;
    std::list<KSSChannel> mChannels;
    std::optional<KSSLinLDF> mDatabase;
    ISSCollection<ISSBusItem> mItems;
    KListenerList<ISSBusEvents> mListeners;
    KPropertyNotifier mProperties;
};
