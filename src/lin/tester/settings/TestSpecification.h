#pragma once

#include <boost/enable_shared_from_this.hpp>

#include "lin/tester/settings/ITestSpecification.h"

namespace SlaveConformanceTester {

/// Has to live in a shared pointer.
class KTestSpecification final : public ITestSpecification, public boost::enable_shared_from_this<KTestSpecification> {
public:
    /// Modified, without a slave and without a reset.
    KTestSpecification();
    KTestSpecification(const KTestSpecification&) = delete;
    KTestSpecification& operator=(const KTestSpecification&) = delete;

    boost::shared_ptr<const IIUTSettings> GetIUTSettings() const override { return mpIUTSettings; }
    boost::shared_ptr<IIUTSettings> GetIUTSettings() override { return Edit(mpIUTSettings); }
    void SetIUTSettings(boost::shared_ptr<IIUTSettings> pNewSettings) override;

    boost::shared_ptr<const IIUTInitializationSettings> GetIUTInitializationSettings() const override;
    boost::shared_ptr<IIUTInitializationSettings> GetIUTInitializationSettings() override;
    void SetIUTInitializationSettings(boost::shared_ptr<IIUTInitializationSettings> pNewSettings) override;

    boost::shared_ptr<const ITesterSettings> GetTesterSettings() const override { return mpTesterSettings; }
    boost::shared_ptr<ITesterSettings> GetTesterSettings() override { return Edit(mpTesterSettings); }
    void SetTesterSettings(boost::shared_ptr<ITesterSettings> pNewSettings) override;

    boost::shared_ptr<const ITestModuleSettings> GetTestModuleSettings() const override { return mpTestModuleSettings; }
    boost::shared_ptr<ITestModuleSettings> GetTestModuleSettings() override { return Edit(mpTestModuleSettings); }
    void SetTestModuleSettings(boost::shared_ptr<ITestModuleSettings> pNewSettings) override;

    bool IsModified() const override;
    void ResetModified() override;
    boost::shared_ptr<ITestSpecification> Clone() const override;

    boost::shared_ptr<KPersistentTestSpecificationData> CreatePersistentData() const override;
    bool WriteToPersistency() const override;

private:
    /// Hands a part out for changing.
    template <typename Part>
    boost::shared_ptr<Part>& Edit(boost::shared_ptr<Part>& pPart) {
        mIsModified = true;
        return pPart;
    }

    /// For the parts that are never empty.
    template <typename Part>
    void Replace(boost::shared_ptr<Part>& pPart, boost::shared_ptr<Part> pNewSettings);

    bool mIsModified = true;
    boost::shared_ptr<ITesterSettings> mpTesterSettings;
    boost::shared_ptr<IIUTInitializationSettings> mpIUTInitializationSettings;
    boost::shared_ptr<IIUTSettings> mpIUTSettings;
    boost::shared_ptr<ITestModuleSettings> mpTestModuleSettings;
};

}  // namespace SlaveConformanceTester
