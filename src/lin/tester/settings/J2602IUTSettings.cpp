#include "lin/tester/settings/J2602IUTSettings.h"

namespace SlaveConformanceTester {
namespace {

/// The NAD of device node number 0.
constexpr std::uint8_t kFirstJ2602Nad = 0x60;

}  // namespace

std::uint8_t KJ2602IUTSettings::GetInitialNAD() const {
    const std::uint8_t nad = KLin21AndHigherOrJ2602IUTSettings::GetInitialNAD();
    const TarnLib::ILINSlaveNode* pNamesake = FindNamesakeInNetwork();
    return pNamesake != nullptr && nad != kJ2602UnconfiguredNAD ? pNamesake->GetNAD() : nad;
}

std::uint8_t KJ2602IUTSettings::GetConfiguredNAD() const {
    const std::uint8_t initialNad = GetInitialNAD();
    return GetConfiguredNADInNetwork().value_or(initialNad == kJ2602UnconfiguredNAD ? kFirstJ2602Nad : initialNad);
}

}  // namespace SlaveConformanceTester
