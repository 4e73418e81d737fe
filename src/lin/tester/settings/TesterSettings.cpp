#include <boost/make_shared.hpp>

#include "host/base/Check.h"
#include "lin/tester/settings/ITesterSettings.h"

namespace SlaveConformanceTester {
namespace {

class KTesterSettingsBase : public virtual ITesterSettings {
public:
    const std::string& GetTextSetting() const override { return mText; }
    void SetTextSetting(const std::string& text) override { mText = text; }
    bool IsTextSettingEnabled() const override { return mIsTextEnabled; }
    void SetTextSettingEnabled(bool isEnabled) override { mIsTextEnabled = isEnabled; }
    KScopeCaptureSetting GetScopeCaptureSetting() const override { return mScopeCapture; }

    void SetScopeCaptureSetting(KScopeCaptureSetting newSetting) override {
        HOST_CHECK(newSetting != KScopeCaptureSetting::kInvalidScopeCaptureSetting);
        mScopeCapture = newSetting;
    }

    void CopyFrom(const boost::shared_ptr<const ITesterSettings>& pOtherTesterSettings) override {
        const auto* pTesterSettingsBase = dynamic_cast<const KTesterSettingsBase*>(pOtherTesterSettings.get());
        if (HOST_CHECK(pTesterSettingsBase != nullptr)) {
            *this = *pTesterSettingsBase;
        }
    }

private:
    std::string mText;
    bool mIsTextEnabled = false;
    KScopeCaptureSetting mScopeCapture = KScopeCaptureSetting::kNoCapture;
};

class KTesterSettings final : public KTesterSettingsBase {
public:
    KTesterSettingsType GetType() const override { return KTesterSettingsType::kStandardTesterSettings; }
    boost::shared_ptr<ITesterSettings> Clone() const override { return boost::make_shared<KTesterSettings>(*this); }
};

class KJ2602TesterSettings final : public KTesterSettingsBase, public virtual IJ2602TesterSettings {
public:
    KTesterSettingsType GetType() const override { return KTesterSettingsType::kJ2602TesterSettings; }

    boost::shared_ptr<ITesterSettings> Clone() const override {
        return boost::make_shared<KJ2602TesterSettings>(*this);
    }

    void CopyFrom(const boost::shared_ptr<const ITesterSettings>& pOtherTesterSettings) override {
        if (!HOST_CHECK(pOtherTesterSettings != nullptr)) {
            return;
        }
        KTesterSettingsBase::CopyFrom(pOtherTesterSettings);
        if (const auto* pOther = dynamic_cast<const IJ2602TesterSettings*>(pOtherTesterSettings.get())) {
            mScopeVerification = pOther->GetScopeVerificationSetting();
            mUsesExternalBusload = pOther->GetUseExternalBusload();
        }
    }

    KScopeVerificationSetting GetScopeVerificationSetting() const override { return mScopeVerification; }

    void SetScopeVerificationSetting(KScopeVerificationSetting newValue) override {
        HOST_CHECK(newValue != KScopeVerificationSetting::kInvalidScopeVerificationSetting);
        mScopeVerification = newValue;
    }

    bool GetUseExternalBusload() const override { return mUsesExternalBusload; }
    void SetUseExternalBusload(bool isUsed) override { mUsesExternalBusload = isUsed; }

private:
    KScopeVerificationSetting mScopeVerification = KScopeVerificationSetting::kNoVerification;
    bool mUsesExternalBusload = false;
};

}  // namespace

boost::shared_ptr<ITesterSettings> ITesterSettings::Create(KTesterSettingsType type) {
    switch (type) {
        case KTesterSettingsType::kStandardTesterSettings:
            return boost::make_shared<KTesterSettings>();
        case KTesterSettingsType::kJ2602TesterSettings:
            return boost::make_shared<KJ2602TesterSettings>();
        default:
            HOST_REPORT("false");
            return {};
    }
}

boost::shared_ptr<ITesterSettings> ITesterSettings::ChangeType(
    const boost::shared_ptr<const ITesterSettings>& pTesterSettings, KTesterSettingsType newType) {
    if (!HOST_CHECK(pTesterSettings != nullptr) ||
        !HOST_CHECK(KTesterSettingsType::kInvalidTesterSettings != newType)) {
        return {};
    }
    auto pNewSettings = Create(newType);
    if (HOST_CHECK(pNewSettings != nullptr)) {
        pNewSettings->CopyFrom(pTesterSettings);
    }
    return pNewSettings;
}

}  // namespace SlaveConformanceTester
