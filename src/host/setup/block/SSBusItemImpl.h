#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/setup/SSItemBase.h"
#include "host/setup/block/CMCommand.h"
#include "host/setup/block/CMProperty.h"
#include "host/setup/block/ConfigurationRoot.h"

/// A text that the host keeps with a block and stores along with it.
class ICMPersist {
public:
    virtual int GetVersion() const = 0;
    virtual std::string Read() const = 0;
    virtual void Write(std::string text) = 0;

protected:
    ~ICMPersist() = default;
};

enum class KSSItemType : int { kLinInteractiveMaster = 2, kLinInteractiveScheduler = 9 };

enum class KContextAction : int { kCut = 1, kCopy = 2 };

/// A block as an item on a bus. The same object is also a KConfigurationRoot.
class KSSBusItemImpl : public KSSItemBase<ISSInteractiveGenerator> {
public:
    // What the setup asks of a block

    virtual KSSItemType GetType() const = 0;
    virtual int GetImageIndex() const = 0;
    virtual void SetName(const std::string& name) = 0;

    /// They hold until the next call, for any block.
    virtual KCMCommandList GetCommands() = 0;

    virtual std::vector<KCMProperty> GetProperties() const = 0;
    virtual std::optional<KCMCategory> MapPropertyToCategory(KCMPropertyId id) const = 0;

    /// Nothing for a block without one.
    virtual std::optional<std::string> GetHint() const { return std::nullopt; }

    /// Whether the block could be put on the bus: a block is on one at most.
    virtual bool GetInsertable(const ISSBus& /*bus*/) const { return GetBuses().empty(); }

    // What the host does for a block

    /// A block that is switched off starts out inactive on the bus.
    HRESULT Attach(ISSBus& bus) override;

    /// Whether one of the block's buses is switched on.
    bool VerifyActiveBuses() const;

    /// Switches the block on or off on all of its buses, through SetActive.
    HRESULT Activate();

    /// Moves the block, or a copy of it, to the setup's clipboard.
    HRESULT SetContext(KContextAction action);

    /// Takes the block out of the setup and destroys it. Fails for one that the setup doesn't own.
    HRESULT Remove();

    /// Empty if the category has none.
    std::string GetComment(std::string_view category) const;

    /// Lets the user change the comment; fails if that is cancelled.
    HRESULT EditComment(std::string_view category);

    ICMPersist& GetPersistObject() { return mPersist; }

    /// The comments and the persist object, closed by the line `endMarker`.
    HRESULT WriteMBSSData(std::string_view endMarker) const;

    /// Skips what it doesn't know, up to the marker. Fails if the object ends before that.
    HRESULT ReadMBSSData(std::string_view endMarker);

protected:
    explicit KSSBusItemImpl(KConfigurationRoot& root) : mRoot(root) {}

private:
    struct KPersist final : ICMPersist {
        int GetVersion() const override { return mVersion; }
        std::string Read() const override { return mText; }
        void Write(std::string text) override { mText = std::move(text); }

        int mVersion = 1;
        std::string mText;
    };

    KConfigurationRoot& mRoot;
    KPersist mPersist;
    std::map<std::string, std::string, std::less<>> mComments;
};
