#include "lin/tester/settings/TestSpecification.h"

#include <boost/make_shared.hpp>

#include "host/base/Check.h"
#include "lin/tester/settings/TestModuleSettings.h"

namespace SlaveConformanceTester {

KTestSpecification::KTestSpecification()
    : mpTesterSettings(ITesterSettings::Create(KTesterSettingsType::kStandardTesterSettings)),
      mpIUTInitializationSettings(IIUTInitializationSettings::Create(KIUTResetType::kNoIUTReset)),
      mpTestModuleSettings(boost::make_shared<KTestModuleSettings>()) {}

template <typename Part>
void KTestSpecification::Replace(boost::shared_ptr<Part>& pPart, boost::shared_ptr<Part> pNewSettings) {
    if (HOST_CHECK(pNewSettings != nullptr)) {
        Edit(pPart) = std::move(pNewSettings);
    }
}

void KTestSpecification::SetIUTSettings(boost::shared_ptr<IIUTSettings> pNewSettings) {
    if (pNewSettings && pNewSettings->GetTesterSettingsType() != mpTesterSettings->GetType()) {
        SetTesterSettings(ITesterSettings::ChangeType(mpTesterSettings, pNewSettings->GetTesterSettingsType()));
    }
    Edit(mpIUTSettings) = std::move(pNewSettings);
}

boost::shared_ptr<const IIUTInitializationSettings> KTestSpecification::GetIUTInitializationSettings() const {
    return mpIUTInitializationSettings;
}

boost::shared_ptr<IIUTInitializationSettings> KTestSpecification::GetIUTInitializationSettings() {
    return Edit(mpIUTInitializationSettings);
}

void KTestSpecification::SetIUTInitializationSettings(boost::shared_ptr<IIUTInitializationSettings> pNewSettings) {
    Replace(mpIUTInitializationSettings, std::move(pNewSettings));
}

void KTestSpecification::SetTesterSettings(boost::shared_ptr<ITesterSettings> pNewSettings) {
    Replace(mpTesterSettings, std::move(pNewSettings));
}

void KTestSpecification::SetTestModuleSettings(boost::shared_ptr<ITestModuleSettings> pNewSettings) {
    Replace(mpTestModuleSettings, std::move(pNewSettings));
}

bool KTestSpecification::IsModified() const {
    return mIsModified || (mpIUTSettings && mpIUTSettings->HasNodeCapabilityFileChanged()) ||
           mpTestModuleSettings->HasServicesFileChanged();
}

void KTestSpecification::ResetModified() {
    if (mpIUTSettings) {
        mpIUTSettings->AcceptChanges();
    }
    mpTestModuleSettings->UpdateServicesFileTime();
    mIsModified = false;
}

boost::shared_ptr<ITestSpecification> KTestSpecification::Clone() const {
    auto pClone = boost::make_shared<KTestSpecification>();
    pClone->mIsModified = mIsModified;
    pClone->mpTesterSettings = mpTesterSettings->Clone();
    pClone->mpIUTInitializationSettings = mpIUTInitializationSettings->Clone();
    pClone->mpIUTSettings = mpIUTSettings ? mpIUTSettings->Clone() : nullptr;
    pClone->mpTestModuleSettings = mpTestModuleSettings->Clone();
    return pClone;
}

}  // namespace SlaveConformanceTester
