#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/base/Types.h"

/// The identifiers of one database node's frames on a channel, found when first asked for.
class KDatabaseNode {
public:
    KDatabaseNode(KAppChannel channel, std::string name) : mChannel(channel), mName(std::move(name)) {}

    const std::string& GetName() const { return mName; }
    const std::vector<std::uint32_t>& GetIds() const { return mIds; }
    bool AreIdsValid() const { return mAreIdsValid; }

    /// Collects the identifiers of the frames that the node publishes or receives, in the order of the database.
    void ValidateIDs();

private:
    KAppChannel mChannel;
    std::string mName;
    std::vector<std::uint32_t> mIds;
    bool mAreIdsValid = false;
};

/// A filter row that passes the frames of an identifier range, both bounds included.
struct KIdRangeItem {
    std::uint32_t mLower = 0;
    std::uint32_t mUpper = 0;
    std::uint8_t mDirFlags = 0;  ///< kRX and kTX.
};

/// A filter row that passes the frames of a database node.
struct KDatabaseNodeItem {
    std::uint8_t mDirFlags = 0;
    KDatabaseNode* mpNode = nullptr;  ///< Borrowed; never null.
};
