#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "host/base/Path.h"

/// The names behind supplier ids. They come from LinSupplierIDs.ini beside the host's ini file, which is read once
/// per process: a hexadecimal id and the words of the name on each line.
class KLinServiceIdManager {
public:
    using KSuppliers = std::map<std::uint16_t, std::string>;

    static const KLinServiceIdManager& Instance();

    /// Empty for an id that the file doesn't list.
    std::string GetSupplierAsStr(std::uint16_t supplierId) const;

    /// Replaces what `suppliers` holds.
    void GetSuppliersInfo(KSuppliers& suppliers) const { suppliers = mSuppliers; }

private:
    KLinServiceIdManager();

    bool Initialize();
    bool AddSupplierFromString(std::string_view line);

    /// Empty if the host's ini path names no folder.
    static NPathUtils::KPath GetFullFilePath();

    static const NPathUtils::KPath m_sFileName;

    KSuppliers mSuppliers;
};
