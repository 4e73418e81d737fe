#include "host/log/Ravel.h"

#include <bit>

static_assert(std::endian::native == std::endian::little, "objects are written as they lie in memory");

bool RVWriteObject(IRVFFile& file, const KLinLogObjectHeader& header) {
    return file.Write({reinterpret_cast<const char*>(&header), header.mObjectSize});
}
