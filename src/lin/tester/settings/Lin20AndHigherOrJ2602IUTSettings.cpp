#include "lin/tester/settings/Lin20AndHigherOrJ2602IUTSettings.h"

#include "host/base/Check.h"
#include "host/base/DiagnosticIds.h"

using TarnLib::ILINSlaveNode;
using TarnLib::KSlaveAttributes;

namespace SlaveConformanceTester {
namespace {

constexpr std::uint8_t kNoVariant = 0xFF;
constexpr std::uint16_t kNoId = 0xFFFF;

std::optional<std::uint8_t> GetValidConfiguredNad(const ILINSlaveNode& node) {
    const std::optional<std::uint8_t> nad = node.GetAttributes().mConfiguredNad;
    return nad && *nad <= NDiagnosticServices::kBroadcastNAD ? nad : std::nullopt;
}

}  // namespace

template <typename T>
T KLin20AndHigherOrJ2602IUTSettings::ReadAttribute(std::optional<T> KSlaveAttributes::* pAttribute, T notFound,
                                                   T missing) const {
    return ReadNode(notFound,
                    [&](const ILINSlaveNode& node) { return (node.GetAttributes().*pAttribute).value_or(missing); });
}

std::uint8_t KLin20AndHigherOrJ2602IUTSettings::GetDatabaseInitialNAD() const {
    return ReadNode(TarnLib::kNoNad, [](const ILINSlaveNode& node) {
        const KSlaveAttributes& attributes = node.GetAttributes();
        if (attributes.mNcfNads) {
            return attributes.mNcfNads->empty() ? node.GetNAD() : attributes.mNcfNads->front();
        }
        return attributes.mInitialNad.value_or(node.GetNAD());
    });
}

void KLin20AndHigherOrJ2602IUTSettings::SetInitialNAD(std::uint8_t newValue) {
    HOST_CHECK_AS(newValue >= kMinInitialNAD && newValue <= kMaxInitialNAD, "newValue > 0 && newValue < 126");
    mInitialNad = newValue;
}

void KLin20AndHigherOrJ2602IUTSettings::ResetInitialNAD() {
    // Through the setter, so that a database NAD that no slave can have is reported.
    SetInitialNAD(GetDatabaseInitialNAD());
    mInitialNad.reset();
}

std::uint8_t KLin20AndHigherOrJ2602IUTSettings::GetConfiguredNAD() const {
    if (const auto nad = GetConfiguredNADInNetwork()) {
        return *nad;
    }
    return ReadNode(std::optional<std::uint8_t>(), &GetValidConfiguredNad).value_or(NDiagnosticServices::kBroadcastNAD);
}

std::optional<std::uint8_t> KLin20AndHigherOrJ2602IUTSettings::GetConfiguredNADInNetwork() const {
    const ILINSlaveNode* pNode = FindNamesakeInNetwork();
    return pNode != nullptr ? GetValidConfiguredNad(*pNode) : std::nullopt;
}

std::uint8_t KLin20AndHigherOrJ2602IUTSettings::GetDatabaseVariant() const {
    return ReadAttribute(&KSlaveAttributes::mVariant, kNoVariant, kNoVariant);
}

int KLin20AndHigherOrJ2602IUTSettings::GetDatabaseSupplierID() const {
    return ReadAttribute(&KSlaveAttributes::mSupplierId, kNoId, NDiagnosticServices::kWildcardSupplierId);
}

void KLin20AndHigherOrJ2602IUTSettings::SetSupplierID(int newValue) {
    HOST_CHECK(newValue >= 0 && newValue <= kMaxSupplierID);
    mSupplierId = newValue;
}

int KLin20AndHigherOrJ2602IUTSettings::GetDatabaseFunctionID() const {
    return ReadAttribute(&KSlaveAttributes::mFunctionId, kNoId, NDiagnosticServices::kWildcardFunctionId);
}

void KLin20AndHigherOrJ2602IUTSettings::SetFunctionID(int newValue) {
    HOST_CHECK(newValue >= 0 && newValue <= kMaxFunctionID);
    mFunctionId = newValue;
}

double KLin20AndHigherOrJ2602IUTSettings::GetP2Min() const {
    return ReadAttribute(&KSlaveAttributes::mP2Min, 0.0, 0.0);
}

double KLin20AndHigherOrJ2602IUTSettings::GetSTMin() const {
    return ReadAttribute(&KSlaveAttributes::mStMin, 0.0, 0.0);
}

}  // namespace SlaveConformanceTester
