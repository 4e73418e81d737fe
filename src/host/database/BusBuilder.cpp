#include "host/database/BusBuilder.h"

#include <algorithm>
#include <utility>

namespace TarnLib {
namespace {

LINBaseProtocolVersion ToBaseProtocolVersion(std::string_view protocol) {
    using enum LINBaseProtocolVersion;
    // The standards' numbers come first, since "J2602_1_1.0" also holds a version number.
    static constexpr std::array<std::pair<std::string_view, LINBaseProtocolVersion>, 10> kMarks{{
        {"2602", k2_0},
        {"17987", k2_3},
        {"1.0", k1_0},
        {"1.1", k1_1},
        {"1.2", k1_2},
        {"1.3", k1_3},
        {"2.0", k2_0},
        {"2.1", k2_1},
        {"2.2", k2_2},
        {"2.3", k2_3},
    }};
    const auto found = std::ranges::find_if(
        kMarks, [protocol](const auto& mark) { return protocol.find(mark.first) != std::string_view::npos; });
    return found != kMarks.end() ? found->second : k2_2;
}

/// Collections hand out constant nodes, but those of a network under construction are the builder's to change.
ILINNode& Edit(const ILINNode& node) {
    return const_cast<ILINNode&>(node);
}

void Link(const ILINFrame& frame, KCollection<ILINNode>& frameNodes, const ILINNode& node,
          KCollection<ILINFrame>& nodeFrames) {
    if (frameNodes.Contains(&node)) {
        return;
    }
    frameNodes.Add(node);
    if (frame.GetKind() != KFrameKind::kSporadic) {
        nodeFrames.Add(frame);
    }
}

}  // namespace

KBusBuilder::KBusBuilder(std::string name, NPathUtils::KPath file)
    : mpBus(std::make_unique<ILINBus>(std::move(name), std::move(file))) {}

void KBusBuilder::SetProtocol(std::string_view protocol) {
    mpBus->mProtocol = protocol;
    mpBus->mBaseProtocolVersion = ToBaseProtocolVersion(protocol);
}

void KBusBuilder::EnterNode(ILINNode& node, std::string_view name) {
    node.mName = name;
    node.mpBus = mpBus.get();
    SetProtocol(node, mpBus->mProtocol);
    mpBus->mNodes.Add(node);
}

ILINMasterNode& KBusBuilder::AddMaster(std::string_view name) {
    auto& master = Create<ILINMasterNode>();
    EnterNode(master, name);
    mpBus->mpMasterNode = &master;
    return master;
}

ILINSlaveNode& KBusBuilder::AddSlave(std::string_view name) {
    auto& slave = Create<ILINSlaveNode>();
    EnterNode(slave, name);
    mpBus->mSlaveNodes.Add(slave);
    return slave;
}

void KBusBuilder::SetProtocol(ILINNode& node, std::string_view protocol) {
    node.mProtocol = protocol;
    node.mBaseProtocolVersion = ToBaseProtocolVersion(protocol);
}

void KBusBuilder::SetResponseError(ILINSlaveNode& slave, const ILINSignal* pSignal) {
    slave.mpResponseErrorSignal = pSignal;
}

void KBusBuilder::AddConfigurableFrame(ILINSlaveNode& slave, const ILINFrame& frame, int position,
                                       std::optional<std::uint16_t> messageId) {
    auto& entry = Create<ILINConfigurableFrame>();
    entry.mpFrame = &frame;
    entry.mPosition = position;
    entry.mMessageId = messageId;
    slave.mConfigurableFrames.Add(entry);
}

ILINSignal& KBusBuilder::AddSignal(std::string_view name, unsigned bitLength, bool isByteArray,
                                   std::uint64_t initialValue) {
    auto& signal = Create<ILINSignal>();
    signal.mName = name;
    signal.mBitLength = bitLength;
    signal.mIsByteArray = isByteArray;
    signal.mInitialValue = initialValue;
    return signal;
}

const KSignalEncoding& KBusBuilder::AddEncoding(KSignalEncoding encoding) {
    return Create<KSignalEncoding>() = std::move(encoding);
}

ILINFrame& KBusBuilder::AddFrame(std::string_view name, KFrameKind kind, std::uint8_t id, unsigned length) {
    auto& frame = Create<ILINFrame>();
    frame.mName = name;
    frame.mpBus = mpBus.get();
    frame.mKind = kind;
    frame.mId = id;
    frame.mLength = length;
    if (kind != KFrameKind::kSporadic) {
        mpBus->mFrames.Add(frame);
    }
    if (kind == KFrameKind::kEventTriggered) {
        mpBus->mEventTriggeredFrames.Add(frame);
    }
    if (id != kNoFrameId && mpBus->mFramesById[id] == nullptr) {
        mpBus->mFramesById[id] = &frame;
    }
    return frame;
}

void KBusBuilder::MapSignal(ILINFrame& frame, const ILINSignal& signal, unsigned bitOffset) {
    auto& mapping = Create<IMappedSignal>();
    mapping.mpSignal = &signal;
    mapping.mBitOffset = bitOffset;
    mapping.mIsBigEndian = mIsBigEndian && !signal.IsByteArray();
    frame.mMappedSignals.Add(mapping);
}

void KBusBuilder::SetCollisionResolvingTable(ILINFrame& frame, const ILINScheduleTable* pTable) {
    frame.mpCollisionResolvingTable = pTable;
}

void KBusBuilder::AddPublisher(ILINFrame& frame, const ILINNode& node) {
    Link(frame, frame.mPublishers, node, Edit(node).mPublishedFrames);
}

void KBusBuilder::AddSubscriber(ILINFrame& frame, const ILINNode& node) {
    Link(frame, frame.mSubscribers, node, Edit(node).mSubscribedFrames);
}

void KBusBuilder::Associate(ILINFrame& frame, const ILINFrame& associated) {
    frame.mAssociatedFrames.Add(associated);
    frame.mLength = std::max(frame.mLength, associated.mLength);
    for (const ILINNode* pNode : associated.mPublishers) {
        AddPublisher(frame, *pNode);
    }
    for (const ILINNode* pNode : associated.mSubscribers) {
        AddSubscriber(frame, *pNode);
    }
}

ILINScheduleTable& KBusBuilder::AddScheduleTable(std::string_view name) {
    auto& table = Create<ILINScheduleTable>();
    table.mName = name;
    mpBus->mScheduleTables.Add(table);
    return table;
}

void KBusBuilder::AddSlot(ILINScheduleTable& table, KSlotKind kind, const ILINFrame& frame, double delay,
                          const std::optional<KFrameData>& request) {
    auto& slot = Create<ILINScheduleSlot>();
    slot.mKind = kind;
    slot.mpFrame = &frame;
    slot.mDelay = delay;
    slot.mRequest = request;
    table.mSlots.Add(slot);
}

}  // namespace TarnLib
