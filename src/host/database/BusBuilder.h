#pragma once

#include <memory>
#include <string_view>

#include "host/database/Bus.h"

namespace TarnLib {

/// The only way to make a network. It keeps the cross references in step and checks nothing: that is the readers'
/// job, who know the line to blame. Every object passed in must come from the same builder.
class KBusBuilder {
public:
    KBusBuilder(std::string name, NPathUtils::KPath file);

    /// Nodes that are added later start out with this protocol.
    void SetProtocol(std::string_view protocol);
    void SetSpeed(double speed) { mpBus->mSpeed = speed; }
    void SetRevision(std::string_view revision) { mpBus->mRevision = revision; }

    /// Holds for the scalar signals that are mapped later.
    void SetBigEndian(bool isBigEndian) { mIsBigEndian = isBigEndian; }

    ILINMasterNode& AddMaster(std::string_view name);
    ILINSlaveNode& AddSlave(std::string_view name);
    static void SetProtocol(ILINNode& node, std::string_view protocol);
    static KSlaveAttributes& EditAttributes(ILINSlaveNode& slave) { return slave.mAttributes; }
    static void SetResponseError(ILINSlaveNode& slave, const ILINSignal* pSignal);
    void AddConfigurableFrame(ILINSlaveNode& slave, const ILINFrame& frame, int position,
                              std::optional<std::uint16_t> messageId);

    ILINSignal& AddSignal(std::string_view name, unsigned bitLength, bool isByteArray, std::uint64_t initialValue);
    const KSignalEncoding& AddEncoding(KSignalEncoding encoding);
    static void SetEncoding(ILINSignal& signal, const KSignalEncoding* pEncoding) { signal.mpEncoding = pEncoding; }

    ILINFrame& AddFrame(std::string_view name, KFrameKind kind, std::uint8_t id, unsigned length);
    void MapSignal(ILINFrame& frame, const ILINSignal& signal, unsigned bitOffset);
    static void SetExcluded(ILINFrame& frame) { frame.mIsExcluded = true; }
    static void SetDynamic(ILINFrame& frame) { frame.mIsDynamic = true; }
    static void SetCollisionResolvingTable(ILINFrame& frame, const ILINScheduleTable* pTable);

    /// Naming a node twice does no harm.
    static void AddPublisher(ILINFrame& frame, const ILINNode& node);
    static void AddSubscriber(ILINFrame& frame, const ILINNode& node);

    /// `frame` takes over the length and the nodes that `associated` has by now.
    static void Associate(ILINFrame& frame, const ILINFrame& associated);

    ILINScheduleTable& AddScheduleTable(std::string_view name);
    void AddSlot(ILINScheduleTable& table, KSlotKind kind, const ILINFrame& frame, double delay,
                 const std::optional<KFrameData>& request = {});

    const ILINBus& GetBus() const { return *mpBus; }
    std::unique_ptr<const ILINBus> Finish() && { return std::move(mpBus); }

private:
    template <typename T>
    T& Create() {
        return std::get<std::deque<T>>(mpBus->mStorage).emplace_back();
    }

    void EnterNode(ILINNode& node, std::string_view name);

    std::unique_ptr<ILINBus> mpBus;
    bool mIsBigEndian = false;
};

}  // namespace TarnLib
