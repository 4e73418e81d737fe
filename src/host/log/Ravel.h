#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The binary log. A file is its objects, back to back and little-endian.

/// Every object begins with it.
struct KLinLogObjectHeader {
    std::array<char, 4> mSignature;
    std::uint16_t mHeaderSize;
    std::uint16_t mHeaderVersion;
    std::uint32_t mObjectSize;  ///< With the header.
    std::uint32_t mObjectType;
    std::uint32_t mObjectFlags;
    std::uint16_t mClientIndex;
    std::uint16_t mObjectVersion;
    std::int64_t mTimeStamp;  ///< In ns.
};
static_assert(sizeof(KLinLogObjectHeader) == 32 && offsetof(KLinLogObjectHeader, mObjectType) == 12 &&
              offsetof(KLinLogObjectHeader, mObjectVersion) == 22);

/// An open binary log.
class IRVFFile {
public:
    virtual bool Write(std::string_view bytes) = 0;

protected:
    ~IRVFFile() = default;
};

/// Appends the object that begins with `header`, as many bytes as that says.
[[nodiscard]] bool RVWriteObject(IRVFFile& file, const KLinLogObjectHeader& header);
