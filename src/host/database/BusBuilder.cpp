#include "host/database/BusBuilder.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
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

/// Where each object of a network has its twin in a copy of it.
class KTwins {
public:
    /// `View` is a base class under which the objects are also referred to.
    template <typename T, typename... View>
    void Pair(const std::deque<T>& originals, std::deque<T>& copies) {
        for (std::size_t index = 0; index < originals.size(); ++index) {
            Enter<T>(originals[index], copies[index]);
            (Enter<View>(originals[index], copies[index]), ...);
        }
    }

    template <typename T>
    const T* operator()(const T* pOriginal) const {
        return pOriginal != nullptr ? static_cast<const T*>(mTwins.at(pOriginal)) : nullptr;
    }

    template <typename T>
    KCollection<T> operator()(const KCollection<T>& originals) const {
        KCollection<T> copies;
        for (const T* pOriginal : originals) {
            copies.Add(*(*this)(pOriginal));
        }
        return copies;
    }

private:
    template <typename View>
    void Enter(const View& original, const View& copy) {
        mTwins.emplace(&original, &copy);
    }

    std::unordered_map<const void*, const void*> mTwins;
};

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

std::unique_ptr<const ILINBus> KBusBuilder::Copy(const ILINBus& original, std::string name, NPathUtils::KPath file) {
    KBusBuilder builder(std::move(name), std::move(file));
    ILINBus& copy = *builder.mpBus;
    copy.mStorage = original.mStorage;
    auto& [encodings, signals, mappings, frames, masters, slaves, configurableFrames, slots, tables] = copy.mStorage;
    KTwins twins;
    twins.Pair(std::get<0>(original.mStorage), encodings);
    twins.Pair(std::get<1>(original.mStorage), signals);
    twins.Pair(std::get<2>(original.mStorage), mappings);
    twins.Pair(std::get<3>(original.mStorage), frames);
    twins.Pair<ILINMasterNode, ILINNode>(std::get<4>(original.mStorage), masters);
    twins.Pair<ILINSlaveNode, ILINNode>(std::get<5>(original.mStorage), slaves);
    twins.Pair(std::get<6>(original.mStorage), configurableFrames);
    twins.Pair(std::get<7>(original.mStorage), slots);
    twins.Pair(std::get<8>(original.mStorage), tables);

    for (ILINSignal& signal : signals) {
        signal.mpEncoding = twins(signal.mpEncoding);
    }
    for (IMappedSignal& mapping : mappings) {
        mapping.mpSignal = twins(mapping.mpSignal);
    }
    for (ILINFrame& frame : frames) {
        frame.mpBus = &copy;
        frame.mPublishers = twins(frame.mPublishers);
        frame.mSubscribers = twins(frame.mSubscribers);
        frame.mMappedSignals = twins(frame.mMappedSignals);
        frame.mAssociatedFrames = twins(frame.mAssociatedFrames);
        frame.mpCollisionResolvingTable = twins(frame.mpCollisionResolvingTable);
    }
    const auto relinkNode = [&](ILINNode& node) {
        node.mpBus = &copy;
        node.mPublishedFrames = twins(node.mPublishedFrames);
        node.mSubscribedFrames = twins(node.mSubscribedFrames);
    };
    std::ranges::for_each(masters, relinkNode);
    for (ILINSlaveNode& slave : slaves) {
        relinkNode(slave);
        slave.mConfigurableFrames = twins(slave.mConfigurableFrames);
        slave.mpResponseErrorSignal = twins(slave.mpResponseErrorSignal);
    }
    for (ILINConfigurableFrame& entry : configurableFrames) {
        entry.mpFrame = twins(entry.mpFrame);
    }
    for (ILINScheduleSlot& slot : slots) {
        slot.mpFrame = twins(slot.mpFrame);
    }
    for (ILINScheduleTable& table : tables) {
        table.mSlots = twins(table.mSlots);
    }

    copy.mProtocol = original.mProtocol;
    copy.mBaseProtocolVersion = original.mBaseProtocolVersion;
    copy.mSpeed = original.mSpeed;
    copy.mRevision = original.mRevision;
    copy.mpMasterNode = twins(original.mpMasterNode);
    copy.mSlaveNodes = twins(original.mSlaveNodes);
    copy.mNodes = twins(original.mNodes);
    copy.mFrames = twins(original.mFrames);
    copy.mEventTriggeredFrames = twins(original.mEventTriggeredFrames);
    copy.mScheduleTables = twins(original.mScheduleTables);
    std::ranges::transform(original.mFramesById, copy.mFramesById.begin(),
                           [&](const ILINFrame* pFrame) { return twins(pFrame); });
    return std::move(builder).Finish();
}

}  // namespace TarnLib
