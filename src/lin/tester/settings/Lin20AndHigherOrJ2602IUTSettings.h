#pragma once

#include <cstdint>
#include <optional>

#include "lin/tester/settings/IUTSettingsBase.h"

namespace SlaveConformanceTester {

class KLin20AndHigherOrJ2602IUTSettings : public KIUTSettingsBase, public virtual ILin20AndHigherOrJ2602IUTSettings {
public:
    using KIUTSettingsBase::KIUTSettingsBase;

    bool IsInitialNADOverridden() const override { return mInitialNad.has_value(); }
    std::uint8_t GetInitialNAD() const override { return mInitialNad ? *mInitialNad : GetDatabaseInitialNAD(); }
    std::uint8_t GetDatabaseInitialNAD() const override;
    void SetInitialNAD(std::uint8_t newValue) override;
    void ResetInitialNAD() override;
    std::uint8_t GetConfiguredNAD() const override;

    bool IsVariantOverridden() const override { return mVariant.has_value(); }
    std::uint8_t GetVariant() const override { return mVariant ? *mVariant : GetDatabaseVariant(); }
    std::uint8_t GetDatabaseVariant() const override;
    void SetVariant(std::uint8_t newValue) override { mVariant = newValue; }
    void ResetVariant() override { mVariant.reset(); }

    bool IsSupplierIDOverridden() const override { return mSupplierId.has_value(); }
    int GetSupplierID() const override { return mSupplierId ? *mSupplierId : GetDatabaseSupplierID(); }
    int GetDatabaseSupplierID() const override;
    void SetSupplierID(int newValue) override;
    void ResetSupplierID() override { mSupplierId.reset(); }

    bool IsFunctionIDOverridden() const override { return mFunctionId.has_value(); }
    int GetFunctionID() const override { return mFunctionId ? *mFunctionId : GetDatabaseFunctionID(); }
    int GetDatabaseFunctionID() const override;
    void SetFunctionID(int newValue) override;
    void ResetFunctionID() override { mFunctionId.reset(); }

    double GetP2Min() const override;
    double GetSTMin() const override;

protected:
    /// The configured NAD of FindNamesakeInNetwork(), if there is a valid one.
    std::optional<std::uint8_t> GetConfiguredNADInNetwork() const;

private:
    /// `missing` stands in for an attribute that the node lacks.
    template <typename T>
    T ReadAttribute(std::optional<T> TarnLib::KSlaveAttributes::* pAttribute, T notFound, T missing) const;

    // The user's values; each is empty while the database's holds.
    std::optional<std::uint8_t> mInitialNad;
    std::optional<std::uint8_t> mVariant;
    std::optional<int> mSupplierId;
    std::optional<int> mFunctionId;
};

}  // namespace SlaveConformanceTester
