#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/base/LinTypes.h"
#include "host/database/Collection.h"
#include "host/database/Signal.h"

namespace TarnLib {

class ILINBus;
class ILINNode;
class ILINScheduleTable;

using KFrameData = std::array<std::uint8_t, kLinMaxDataBytes>;

enum class KFrameKind : std::int32_t { kUnconditional = 0, kSporadic = 1, kEventTriggered = 2 };

/// How a frame's bytes are described: by signals of its own, or by whichever associated frame is sent.
enum class KFrameLayout : std::int32_t { kOfAssociatedFrame = 0, kMappedSignals = 3 };

/// The identifier of a sporadic frame, and of every frame of a node capability file.
inline constexpr std::uint8_t kNoFrameId = 0xFF;

/// An event-triggered or sporadic frame maps no signal. It has the length, the publishers and the subscribers of
/// its associated frames.
class ILINFrame {
public:
    const std::string& GetName() const { return mName; }
    const ILINBus& GetBus() const { return *mpBus; }
    KFrameKind GetKind() const { return mKind; }

    /// A file may give one above kLinMaxFrameId.
    std::uint8_t GetId() const { return mId; }

    /// In bytes, 1 to 8.
    unsigned GetLength() const { return mLength; }

    /// The exclusion flag: set for MasterReq and SlaveResp, which belong to no node's application.
    bool IsExcluded() const { return mIsExcluded; }

    /// Dynamic frames may share an identifier; a KLinSubIdentifier tells them apart.
    bool IsDynamic() const { return mIsDynamic; }

    /// Empty for SlaveResp, which any slave may send.
    const KCollection<ILINNode>& GetPublishers() const { return mPublishers; }
    const KCollection<ILINNode>& GetSubscribers() const { return mSubscribers; }

    KFrameLayout GetLayout() const {
        return mKind == KFrameKind::kUnconditional ? KFrameLayout::kMappedSignals : KFrameLayout::kOfAssociatedFrame;
    }
    const KCollection<IMappedSignal>& GetMappedSignals() const { return mMappedSignals; }

    /// Empty for an unconditional frame.
    const KCollection<ILINFrame>& GetAssociatedFrames() const { return mAssociatedFrames; }

    /// Null unless this is an event-triggered frame that names one.
    const ILINScheduleTable* GetCollisionResolvingTable() const { return mpCollisionResolvingTable; }

    /// Every signal at its initial value; the unused bits are recessive (1).
    KFrameData GetInitialData() const;

private:
    friend KBusBuilder;

    std::string mName;
    const ILINBus* mpBus = nullptr;
    KFrameKind mKind = KFrameKind::kUnconditional;
    std::uint8_t mId = kNoFrameId;
    unsigned mLength = 0;
    bool mIsExcluded = false;
    bool mIsDynamic = false;
    KCollection<ILINNode> mPublishers;
    KCollection<ILINNode> mSubscribers;
    KCollection<IMappedSignal> mMappedSignals;
    KCollection<ILINFrame> mAssociatedFrames;
    const ILINScheduleTable* mpCollisionResolvingTable = nullptr;
};

/// A frame of whatever bus. This database knows no others than LIN frames, so lists need no type test.
using IFrameOrPDU = ILINFrame;

}  // namespace TarnLib

/// Classic for the diagnostic identifiers and where a LIN 1.x node publishes or subscribes; else enhanced.
KLinChecksumModel LinChecksumModel(const TarnLib::ILINFrame& frame);
