#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "host/database/Bus.h"

// The generators' questions to the bus database.

namespace SlaveConformanceTester {

/// Which way a frame goes, seen from a node.
enum class KFrameDirection : std::uint8_t { kPublished, kSubscribed };

inline constexpr std::array kFrameDirections{KFrameDirection::kPublished, KFrameDirection::kSubscribed};

using KFrameSet = TarnLib::KCollection<TarnLib::ILINFrame>;

/// Null without a bus, too.
const TarnLib::ILINSlaveNode* FindSlaveNode(const TarnLib::ILINBus* pBus, std::string_view name);

const KFrameSet& GetFrames(const TarnLib::ILINSlaveNode& node, KFrameDirection direction);

/// Null if the node's configurable frames have none of that name.
const TarnLib::ILINConfigurableFrame* FindConfigurableFrame(std::string_view name, const TarnLib::ILINSlaveNode& node);

/// Goes by the node's name, so the frame may be that of another file.
bool HasDirection(const TarnLib::ILINFrame& frame, const TarnLib::ILINSlaveNode& node, KFrameDirection direction);

/// Whether the frame is of that kind and not excluded from the tests.
bool IsTestFrame(const TarnLib::ILINFrame& frame, TarnLib::KFrameKind kind);

/// Whether an NCF and an LDF mean the same frame: name, kind and length agree.
bool IsSameFrame(const TarnLib::ILINFrame& left, const TarnLib::ILINFrame& right);

/// The first frame of the set that is the same in this sense, or null.
const TarnLib::ILINFrame* FindSameFrame(const KFrameSet& frames, const TarnLib::ILINFrame& frame);

/// -1 if the frame doesn't carry the slave's response error signal.
int GetResponseErrorBitOffset(const TarnLib::ILINSlaveNode& slave, const TarnLib::ILINFrame& frame);

}  // namespace SlaveConformanceTester
