#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "host/base/Check.h"

static_assert(std::endian::native == std::endian::little, "Binary forms are little-endian and copied as they are.");

/// Appends numbers to a byte buffer.
class KBinaryWriteArchive {
public:
    explicit KBinaryWriteArchive(std::vector<std::uint8_t>& buffer) : mBuffer(buffer) {}

    template <std::integral T>
    void Write(T value) {
        mBuffer.resize(mBuffer.size() + sizeof value);
        std::memcpy(&mBuffer[mBuffer.size() - sizeof value], &value, sizeof value);
    }

private:
    std::vector<std::uint8_t>& mBuffer;
};

/// A cursor over borrowed bytes. After the first failure every read fails.
class KBinaryReadArchive {
public:
    explicit KBinaryReadArchive(std::span<const std::uint8_t> bytes) : mRest(bytes) {}

    /// Keeps the value if the bytes have run out.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    bool Read(T& value) {
        mHasFailed = mHasFailed || mRest.size() < sizeof value;
        if (!mHasFailed) {
            std::memcpy(&value, mRest.data(), sizeof value);
            mRest = mRest.subspan(sizeof value);
        }
        return !mHasFailed;
    }

    /// Fails the archive unless `condition` holds, and reports `pText` if that is its first failure.
    bool Check(bool condition, const char* pText) {
        if (!condition && !mHasFailed) {
            mHasFailed = true;
            PersistencyAssertFail(pText, __FILE__, __LINE__);
        }
        return !mHasFailed;
    }

    bool HasFailed() const { return mHasFailed; }

private:
    std::span<const std::uint8_t> mRest;
    bool mHasFailed = false;
};
