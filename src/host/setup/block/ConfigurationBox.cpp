#include "host/setup/block/ConfigurationBox.h"

#include <utility>

#include "host/archive/Persistency.h"

namespace {

constexpr std::string_view kObjectName = "ConfigurationBox";
constexpr int kVersion = 1;

}  // namespace

HRESULT KConfigurationBox::Open() {
    if (!mIsManaged || !mClient.IsWindowEnabled()) {
        return E_FAIL;
    }
    if (!Exists()) {
        const KRect place = GetPlace();
        if (!Create() || Failed(mClient.GetControlFactory().CreateControl(*this))) {
            Destroy();
            return E_FAIL;
        }
        SetTitle(mTitle.empty() ? mClient.GetWindowTitle() : mTitle);
        SetBounds(place);
    }
    mIsOpen = true;
    Show();
    return S_OK;
}

void KConfigurationBox::Close() {
    mPlace = GetPlace();
    mIsOpen = false;
    mClient.GetControlFactory().DestroyControl();
    Destroy();
}

void KConfigurationBox::SetManaged(bool isManaged) {
    mIsManaged = isManaged;
    if (!isManaged) {
        Close();
    }
}

void KConfigurationBox::SetTitle(std::string title) {
    mTitle = std::move(title);
    KWindow::SetTitle(mTitle);
}

HRESULT KConfigurationBox::Write() const {
    const KRect place = GetPlace();
    bool isWritten = KPersistency::WriteObjectHeader(kObjectName, kVersion) && KPersistency::WriteEntry(IsOpen());
    for (const int edge : {place.mLeft, place.mTop, place.mRight, place.mBottom}) {
        isWritten = isWritten && KPersistency::WriteEntry(edge);
    }
    return isWritten && KPersistency::WriteObjectFooter() ? S_OK : E_FAIL;
}

HRESULT KConfigurationBox::Read() {
    bool isRead = false;
    KPersistency::ReadNestedObject([&](int version) {
        KPersistency::CheckForNewSP(version, kVersion);
        isRead = KPersistency::ReadEntry(mIsOpen.emplace());
        for (int* pEdge : {&mPlace.mLeft, &mPlace.mTop, &mPlace.mRight, &mPlace.mBottom}) {
            isRead = isRead && KPersistency::ReadEntry(*pEdge);
        }
    });
    return isRead ? S_OK : E_FAIL;
}

void KConfigurationBox::OnClose() {
    mIsOpen = false;
    if (mCloseQuery && !mCloseQuery()) {
        mIsOpen = true;
        return;
    }
    Close();
}

bool KConfigurationBox::OnHelpInfo() {
    mClient.ShowHelpForBlock(std::nullopt);
    return true;
}

void KConfigurationBox::OnConfigurationOpened() {
    if (IsOpen()) {
        Open();
    }
}

KRect KConfigurationBox::GetPlace() const {
    if (Exists()) {
        return GetBounds();
    }
    return mPlace.IsEmpty() ? mClient.GetInitialPlacement().value_or(KWindowPlacement{}).mNormalPosition : mPlace;
}
