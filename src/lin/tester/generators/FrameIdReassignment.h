#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lin/tester/generators/FrameQueries.h"
#include "lin/tester/generators/GeneratorMessages.h"

namespace SlaveConformanceTester {

struct KFrameIdReassignment {
    std::string mFrameName;
    std::uint32_t mFrameId = TarnLib::kNoFrameId;
};

/// The IDs under which the tests use the frames of an NCF, which has none of its own. A frame keeps its ID from the
/// LDF if it is there as well; any other gets a free one.
class KFrameIdReassignments {
public:
    /// `pLdfBus` may be null. Reports an error if a frame can't get an ID.
    bool PrepareFrameIdReassignment(const TarnLib::ILINSlaveNode& ncfNode, const TarnLib::ILINBus* pLdfBus,
                                    bool isReconfigurationEnabled, const KGeneratorMessages& messages);

    /// kNoFrameId for an unknown name.
    std::uint32_t GetReassignedFrameId(std::string_view frameName) const;

private:
    void MapFramesOfList(const KFrameSet& frames, const KFrameSet* pLdfFrames);
    std::uint32_t FindFreeFrameId(const TarnLib::ILINBus* pLdfBus) const;

    std::vector<KFrameIdReassignment> mFrames;
};

}  // namespace SlaveConformanceTester
