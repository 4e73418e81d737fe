#pragma once

#include <string>
#include <vector>

#include "host/base/Path.h"
#include "host/base/Types.h"
#include "host/setup/Properties.h"

// The simulation setup as a module sees it: buses, each with its channels, its databases and the items on it.

class ISSBus;

/// A snapshot of borrowed elements, in the setup's order. None is null.
template <typename T>
using ISSCollection = std::vector<T*>;

class ISSChannel {
public:
    virtual KChannel GetNumber() const = 0;
    virtual KBusType GetBusType() const = 0;
    virtual std::string GetName() const = 0;

protected:
    ~ISSChannel() = default;
};

class ISSDataBase {
public:
    virtual ~ISSDataBase() = default;

    /// The name under which the database manager knows the network.
    virtual std::string GetName() const = 0;
};

/// A database that comes from a LIN description file.
class KSSLinLDF final : public ISSDataBase {
public:
    KSSLinLDF(std::string name, NPathUtils::KPath path) : mName(std::move(name)), mPath(std::move(path)) {}

    std::string GetName() const override { return mName; }
    const NPathUtils::KPath& GetPath() const { return mPath; }

private:
    std::string mName;
    NPathUtils::KPath mPath;
};

/// A node or a block. KSSItemBase keeps the books for one; if it is a KPersistentBase of a registered class too, it is
/// stored in the configuration file.
class ISSBusItem {
public:
    virtual ~ISSBusItem() = default;

    virtual std::string GetName() const = 0;
    virtual ICMProperties& GetPropertyObject() = 0;

    /// Whether the item is attached to the bus and switched on there.
    virtual bool GetActive(const ISSBus& bus) const = 0;
    virtual HRESULT SetActive(ISSBus& bus, bool isActive) = 0;

    virtual ISSCollection<ISSBus> GetBuses() const = 0;
    virtual bool IsAttachedTo(const ISSBus& bus) const = 0;

    /// S_FALSE if there is nothing to change. The setup detaches an item before it destroys the item or the bus.
    virtual HRESULT Attach(ISSBus& bus) = 0;
    virtual HRESULT Detach(ISSBus& bus) = 0;
};

class ISSNode : public ISSBusItem {};
class ISSInteractiveGenerator : public ISSBusItem {};
class ISSReplayBlock : public ISSBusItem {};

/// Each call comes after the change.
class ISSBusEvents {
public:
    virtual void OnAttachChannel() {}
    virtual void OnAttachItem(ISSBusItem& /*item*/) {}
    virtual void OnDetachItem(ISSBusItem& /*item*/) {}
    virtual void OnDetachChannel() {}

protected:
    ~ISSBusEvents() = default;
};

class ISSBus {
public:
    virtual std::string GetName() const = 0;
    virtual KBusType GetBusType() const = 0;
    virtual bool GetActive() const = 0;
    virtual ICMProperties& GetPropertyObject() = 0;

    virtual ISSCollection<const ISSChannel> GetChannels() const = 0;
    virtual ISSCollection<const ISSDataBase> GetDatabases() const = 0;
    virtual ISSCollection<ISSBusItem> GetItems() const = 0;

    std::vector<std::string> GetDatabaseNames() const;
    ISSCollection<ISSNode> GetNodes() const;
    ISSCollection<ISSInteractiveGenerator> GetInteractiveGenerators() const;
    ISSCollection<ISSReplayBlock> GetReplayBlocks() const;

    virtual void Advise(ISSBusEvents& listener) = 0;
    virtual void Unadvise(ISSBusEvents& listener) = 0;

    /// The bus's half of ISSBusItem::Attach and Detach.
    virtual void AddItem(ISSBusItem& item) = 0;
    virtual void RemoveItem(ISSBusItem& item) = 0;

    /// Like RemoveItem, but tells nobody.
    virtual void ForgetItem(const ISSBusItem& item) = 0;

protected:
    ~ISSBus() = default;
};

class ISSConfiguration {
public:
    virtual ISSCollection<ISSBus> GetBuses() const = 0;

    /// The bus that the user works on: the one that got an item last, or else the first. Null without buses.
    virtual ISSBus* GetCurrentBus() const = 0;

protected:
    ~ISSConfiguration() = default;
};

/// Null in the analysis edition.
ISSConfiguration* SSGetConfiguration();

/// The first channel of a LIN bus; kNoChannel for any other bus, one without channels, or null.
KChannel GetChannelNumberForSimulationSetupLinNetwork(const ISSBus* pBus);

/// Null if no bus has the channel.
ISSBus* GetSimulationSetupBusForLinChannelNumber(KChannel channel);
