/*
 * Gives a block on a bus its context menu, its properties and its subscriptions, and encloses its
 * data in the configuration file between a begin and an end line. SetUpCommands ties shared
 * command objects to the calling block and its Cm handlers, two of which the derived classes
 * supply. Subscriptions are recorded when they are made, so that StopListening, which the
 * destructor calls too, can undo them. Where a begin line exists, SkipToBusItemData has to pass it
 * before ReadBusItemData reads on to the end line.
 */
#include "lin/master/LinBlockItem.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/base/Check.h"
#include "host/base/texts/BlockTexts.h"
#include "host/setup/block/BlockDialogs.h"
#include "host/setup/block/CommandEnablers.h"

namespace {

constexpr std::string_view kCommentCategory = "Simulation";
constexpr std::string_view kBusItemDataBegin = "BOF_MBSSDATA";
constexpr std::string_view kBusItemDataEnd = "EOF_MBSSDATA";

constexpr std::array kPropertyCategories{
    std::pair{KCMPropertyId::kName, KCMCategory::kGeneral},
    std::pair{KCMPropertyId::kActive, KCMCategory::kBehaviour},
    std::pair{KCMPropertyId::kActiveOnBus, KCMCategory::kNetworks},
};

}  // namespace

// Without a configuration or a current bus the block counts as inactive.
bool KLinBlockItem::IsActiveOnCurrentBus() const {
    const ISSConfiguration* pSetup = SSGetConfiguration();
    const ISSBus* pBus = pSetup != nullptr ? pSetup->GetCurrentBus() : nullptr;
    return pBus != nullptr && GetActive(*pBus);
}

std::vector<KCMProperty> KLinBlockItem::GetProperties() const {
    std::vector<KCMProperty> properties{
        {KCMPropertyId::kName, KResStr(NBlockText::kNameProperty), GetName()},
        {KCMPropertyId::kActive, KResStr(NBlockText::kActiveProperty), IsActiveOnCurrentBus()},
    };
    // Adds one property for each bus. They share the identifier kActiveOnBus, so only the heading,
    // the bus's name, tells them apart.
    for (const ISSBus* pBus : GetBuses()) {
        properties.push_back({KCMPropertyId::kActiveOnBus, pBus->GetName(), KSSBusItemImpl::GetActive(*pBus)});
    }
    return properties;
}

std::optional<KCMCategory> KLinBlockItem::MapPropertyToCategory(KCMPropertyId id) const {
    // A property that is not in the table has no category, so a new one needs an entry there as
    // well.
    const auto* pEntry = std::ranges::find(kPropertyCategories, id, &std::pair<KCMPropertyId, KCMCategory>::first);
    return pEntry != kPropertyCategories.end() ? std::optional(pEntry->second) : std::nullopt;
}

std::string KLinBlockItem::GetComment() const {
    return KSSBusItemImpl::GetComment(kCommentCategory);
}

HRESULT KLinBlockItem::CmComment() {
    return EditComment(kCommentCategory);
}

HRESULT KLinBlockItem::CmRename() {
    KSSRename dialog(GetName(), NBlockText::kRenameTitle);
    if (dialog.DoModal() != KDialogResult::kOk) {
        return E_FAIL;
    }
    SetName(dialog.GetText());
    return S_OK;
}

KCMCommandList KLinBlockItem::SetUpCommands(KCMCommandFlags configureFlags) {
    // Not members, since a command outlives the block that it removes.
    using KCommand = KCMCommandImpl<KLinBlockItem>;
    // The headings are loaded once, at the first call. Flags, block and handler are passed to
    // Setup at each call, because all blocks share these objects.
    static KCommand sConfigure{KResStr(NBlockText::kConfigure)};
    static KCommand sSeparator{""};
    static KCommand sComment{KResStr(NBlockText::kComment)};
    static KCommand sRename{KResStr(NBlockText::kRename)};
    static KCommand sActivate{KResStr(NBlockText::kActivate)};
    static KCommand sCut{KResStr(NBlockText::kCut)};
    static KCommand sRemove{KResStr(NBlockText::kRemove)};

    const ICMCommand* pSeparator = sSeparator.Setup({.mIsSeparator = true}, this, nullptr);
    const KCMCommandFlags activateFlags{.mIsEnabled = EnableSSItemActivate() && VerifyActiveBuses(),
                                        .mIsChecked = IsActiveOnCurrentBus()};
    return {
        sConfigure.Setup(configureFlags, this, &KLinBlockItem::CmConfigure),
        pSeparator,
        sComment.Setup({}, this, &KLinBlockItem::CmComment),
        sRename.Setup({}, this, &KLinBlockItem::CmRename),
        sActivate.Setup(activateFlags, this, &KLinBlockItem::CmActivate),
        pSeparator,
        sCut.Setup({.mIsEnabled = EnableSSItemCut()}, this, &KLinBlockItem::CmCut),
        sRemove.Setup({.mIsEnabled = EnableSSGeneratorRemove()}, this, &KLinBlockItem::CmRemove),
    };
}

std::optional<KBoxMenuItem> KLinBlockItem::TakeMenuItem() {
    // Each call flips the flag and tests its old value. The first call finds false and gives the
    // item, the second finds true and ends the list, and a third would give the item again.
    // RewindMenu restarts the sequence early.
    if (std::exchange(mIsMenuItemGiven, !mIsMenuItemGiven)) {
        return std::nullopt;
    }
    return KBoxMenuItem{KResStr(NBlockText::kConfigure),
                        EnableSSInteractiveGeneratorConfiguration() ? 0 : KBoxMenuItem::kGreyed};
}

void KLinBlockItem::ListenToBus(ISSBus& bus) {
    // A second bus is not taken, since overwriting the pointer would leave the first one advised
    // with no way to end that.
    if (HOST_CHECK(mpWatchedBus == nullptr)) {
        mpWatchedBus = &bus;
        bus.Advise(*this);
    }
}

void KLinBlockItem::ListenTo(ICMProperties& source) {
    source.Advise(*this);
    // A source that is added twice is also listed twice, and StopListeningTo takes out one entry
    // per call.
    mPropertySources.push_back(&source);
}

void KLinBlockItem::StopListeningTo(ICMProperties& source) {
    if (const auto found = std::ranges::find(mPropertySources, &source); found != mPropertySources.end()) {
        source.Unadvise(*this);
        mPropertySources.erase(found);
    }
}

void KLinBlockItem::StopListening() {
    // The members are emptied before any Unadvise call. A repeated StopListening thus finds
    // nothing to do, and a change to the list during the loop can't disturb the iteration.
    if (ISSBus* pBus = std::exchange(mpWatchedBus, nullptr)) {
        pBus->Unadvise(*this);
    }
    for (ICMProperties* pSource : std::exchange(mPropertySources, {})) {
        pSource->Unadvise(*this);
    }
}

KBool KLinBlockItem::WriteBusItemData(bool isAnnounced) const {
    // If the begin line can't be written, the data is not attempted.
    return (!isAnnounced || KPersistency::WriteLine(kBusItemDataBegin)) && Succeeded(WriteMBSSData(kBusItemDataEnd));
}

KBool KLinBlockItem::SkipToBusItemData() {
    // Discards the lines up to and including the begin line, so that the next read starts with the
    // data. The line only has to start with the marker.
    while (KPersistency::ReadLine()) {
        if (KPersistency::sCurrentReaderState.starts_with(kBusItemDataBegin)) {
            return kTrue;
        }
    }
    HOST_REPORT("ret");
    return kFalse;
}

void KLinBlockItem::ReadBusItemData() {
    // What is missing keeps its default, and the archive has noted the fault.
    ReadMBSSData(kBusItemDataEnd);
}
