#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/setup/block/SSBusItemImpl.h"

/// What the interactive master's and the interactive scheduler's block have in common as items on a bus: their menus,
/// their properties, listening to the bus and its nodes, and their section of the configuration file.
class KLinBlockItem : public KSSBusItemImpl, public ICMPropertiesEvents, public ISSBusEvents {
public:
    ~KLinBlockItem() override { StopListening(); }

    int GetImageIndex() const override { return kImageIndex; }
    std::vector<KCMProperty> GetProperties() const override;
    std::optional<KCMCategory> MapPropertyToCategory(KCMPropertyId id) const override;
    std::string GetComment() const;

    // The handlers of the context menu
    virtual HRESULT CmConfigure() = 0;
    virtual HRESULT CmActivate() = 0;
    HRESULT CmComment();
    HRESULT CmRename();
    HRESULT CmCut() { return SetContext(KContextAction::kCut); }
    HRESULT CmCopy() { return SetContext(KContextAction::kCopy); }
    HRESULT CmRemove() { return Remove(); }

protected:
    using KSSBusItemImpl::KSSBusItemImpl;

    /// For GetCommands. The blocks differ only in the flags of the first command, which opens the window.
    KCMCommandList SetUpCommands(KCMCommandFlags configureFlags);

    /// For KConfigurationRoot::GetNextMenuItem and RewindMenuItems.
    std::optional<KBoxMenuItem> TakeMenuItem();
    void RewindMenu() { mIsMenuItemGiven = false; }

    /// From here on ISSBusEvents hears of the bus. A block listens to one bus at most.
    void ListenToBus(ISSBus& bus);

    /// From here on OnChange hears of the source.
    void ListenTo(ICMProperties& source);
    void StopListeningTo(ICMProperties& source);

    /// To the bus and to all sources.
    void StopListening();

    /// The bus item's data, behind the line that announces it unless the form is an old one.
    KBool WriteBusItemData(bool isAnnounced = true) const;

    /// Goes on behind that line. Reports and fails if the object has none.
    static KBool SkipToBusItemData();
    void ReadBusItemData();

private:
    static constexpr int kImageIndex = 4;

    bool IsActiveOnCurrentBus() const;

    bool mIsMenuItemGiven = false;
    ISSBus* mpWatchedBus = nullptr;
    std::vector<ICMProperties*> mPropertySources;
};
