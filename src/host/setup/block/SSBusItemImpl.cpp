#include "host/setup/block/SSBusItemImpl.h"

#include <sstream>

#include "host/setup/Setup.h"
#include "host/setup/block/BlockDialogs.h"

namespace {

std::unique_ptr<ISSBusItem> Duplicate(const KPersistentBase& block) {
    std::ostringstream text;
    auto pCopy = block.WriteToStream(text) ? KPersistency::ReadFromString(text.view()) : nullptr;
    return std::unique_ptr<ISSBusItem>(dynamic_cast<ISSBusItem*>(pCopy.release()));
}

}  // namespace

HRESULT KSSBusItemImpl::Attach(ISSBus& bus) {
    const HRESULT result = KSSItemBase::Attach(bus);
    if (result == S_OK && mRoot.GetNodeMode() == KConfigurationRoot::KNodeMode::kInactive) {
        KSSItemBase::SetActive(bus, false);
    }
    return result;
}

bool KSSBusItemImpl::VerifyActiveBuses() const {
    return std::ranges::any_of(GetBuses(), &ISSBus::GetActive);
}

HRESULT KSSBusItemImpl::Activate() {
    HRESULT result = E_FAIL;
    for (ISSBus* pBus : GetBuses()) {
        result = SetActive(*pBus, !GetActive(*pBus));
    }
    return result;
}

HRESULT KSSBusItemImpl::SetContext(KContextAction action) {
    if (!mRoot.CanCutOrCopy()) {
        return E_FAIL;
    }
    auto pItem = action == KContextAction::kCut ? KSetup::Instance().Remove(*this) : Duplicate(mRoot);
    if (pItem == nullptr) {
        return E_FAIL;
    }
    KSetup::Instance().PutOnClipboard(std::move(pItem));
    return S_OK;
}

HRESULT KSSBusItemImpl::Remove() {
    return KSetup::Instance().Remove(*this) != nullptr ? S_OK : E_FAIL;
}

std::string KSSBusItemImpl::GetComment(std::string_view category) const {
    const auto found = mComments.find(category);
    return found != mComments.end() ? found->second : std::string();
}

HRESULT KSSBusItemImpl::EditComment(std::string_view category) {
    KSSComment dialog(GetComment(category));
    if (dialog.DoModal() != KDialogResult::kOk) {
        return E_FAIL;
    }
    mComments[std::string(category)] = dialog.GetText();
    mRoot.SetDirtyFlag(true);
    return S_OK;
}

HRESULT KSSBusItemImpl::WriteMBSSData(std::string_view endMarker) const {
    bool isWritten = KPersistency::WriteEntry(mPersist.mVersion) && KPersistency::WriteEntry(mPersist.mText) &&
                     KPersistency::WriteEntry<std::uint64_t>(mComments.size());
    for (const auto& [category, comment] : mComments) {
        isWritten = isWritten && KPersistency::WriteEntry(category) && KPersistency::WriteEntry(comment);
    }
    return isWritten && KPersistency::WriteLine(endMarker) ? S_OK : E_FAIL;
}

HRESULT KSSBusItemImpl::ReadMBSSData(std::string_view endMarker) {
    std::uint64_t count = 0;
    bool isSound = KPersistency::ReadEntry(mPersist.mVersion) && KPersistency::ReadEntry(mPersist.mText) &&
                   KPersistency::ReadEntry(count);
    for (std::string category; isSound && count > 0; --count) {
        isSound = KPersistency::ReadEntry(category) && KPersistency::ReadEntry(mComments[category]);
    }
    while (KPersistency::ReadLine()) {
        if (KPersistency::sCurrentReaderState.starts_with(endMarker)) {
            return isSound ? S_OK : E_FAIL;
        }
    }
    return E_FAIL;
}
