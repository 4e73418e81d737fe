#pragma once

#include <array>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <tuple>

#include "host/base/Path.h"
#include "host/database/Node.h"
#include "host/database/ScheduleTable.h"

namespace TarnLib {

/// One database: the network that one file describes. It never changes, and owns all that is reached through it, so
/// its objects can be compared by address and read on any thread.
class IDBNetwork {
public:
    IDBNetwork(std::string name, NPathUtils::KPath file) : mName(std::move(name)), mFile(std::move(file)) {}
    IDBNetwork(const IDBNetwork&) = delete;
    IDBNetwork& operator=(const IDBNetwork&) = delete;
    virtual ~IDBNetwork() = default;

    const std::string& GetName() const { return mName; }
    const NPathUtils::KPath& GetFile() const { return mFile; }

    /// The kind test: null for the network of another bus system.
    virtual const ILINBus* AsLINBus() const { return nullptr; }

    /// The first frame with the identifier, or null.
    virtual const IFrameOrPDU* FindFrame(std::uint8_t /*id*/) const { return nullptr; }

private:
    std::string mName;
    NPathUtils::KPath mFile;
};

class ILINBus final : public IDBNetwork {
public:
    using IDBNetwork::IDBNetwork;

    const ILINBus* AsLINBus() const override { return this; }
    const ILINFrame* FindFrame(std::uint8_t id) const override { return mFramesById[id]; }

    const std::string& GetProtocolVersionString() const { return mProtocol; }

    /// 2.0 for SAE J2602 and 2.3 for ISO 17987.
    LINBaseProtocolVersion GetBaseProtocolVersion() const { return mBaseProtocolVersion; }

    /// In kbit/s for an LDF, but in bit/s for a node capability file.
    double GetSpeed() const { return mSpeed; }

    /// The file's revision, such as "1.2.0", if it states one.
    const std::optional<std::string>& GetRevision() const { return mRevision; }

    /// Null for a node capability file.
    const ILINMasterNode* GetMasterNode() const { return mpMasterNode; }
    const KCollection<ILINSlaveNode>& GetSlaveNodes() const { return mSlaveNodes; }

    /// The master, then the slaves.
    const KCollection<ILINNode>& GetNodes() const { return mNodes; }

    /// The unconditional frames, the event-triggered ones, then MasterReq and SlaveResp, which every LDF has.
    /// Sporadic frames have no identifier and are reached through their slots only.
    const KCollection<ILINFrame>& GetFrames() const { return mFrames; }
    const KCollection<ILINFrame>& GetEventTriggeredFrames() const { return mEventTriggeredFrames; }

    const KCollection<ILINScheduleTable>& GetScheduleTables() const { return mScheduleTables; }

private:
    friend KBusBuilder;

    template <typename... T>
    using KStorage = std::tuple<std::deque<T>...>;

    KStorage<KSignalEncoding, ILINSignal, IMappedSignal, ILINFrame, ILINMasterNode, ILINSlaveNode,
             ILINConfigurableFrame, ILINScheduleSlot, ILINScheduleTable>
        mStorage;

    std::string mProtocol;
    LINBaseProtocolVersion mBaseProtocolVersion = LINBaseProtocolVersion::k2_2;
    double mSpeed = 0;
    std::optional<std::string> mRevision;
    const ILINMasterNode* mpMasterNode = nullptr;
    KCollection<ILINSlaveNode> mSlaveNodes;
    KCollection<ILINNode> mNodes;
    KCollection<ILINFrame> mFrames;
    KCollection<ILINFrame> mEventTriggeredFrames;
    KCollection<ILINScheduleTable> mScheduleTables;
    std::array<const ILINFrame*, std::numeric_limits<std::uint8_t>::max() + 1> mFramesById{};
};

}  // namespace TarnLib
