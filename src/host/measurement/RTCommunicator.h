#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// The part of a block that takes part in a measurement on the real-time side.
class IRTNode {
public:
    virtual ~IRTNode() = default;
};

enum class KInteractiveGeneratorType : int { kLinScheduler = 2 };

/// A block's link to the real-time kernel.
class RTCommunicator {
public:
    /// The type tells a real-time kernel which kind of generator the block drives; the simulated kernel serves
    /// every block alike and doesn't keep it.
    explicit RTCommunicator(KInteractiveGeneratorType /*type*/) {}

    /// Keeps the node, which may be null, in place of an earlier one. The first registration gives the block its
    /// client index.
    void RegisterRuntimeNode(std::shared_ptr<IRTNode> pNode);
    IRTNode* GetRuntimeNode() const { return mpNode.get(); }

    /// 0 before the registration.
    std::uint32_t GetRuntimeNodeClientIndex() const { return mClientIndex; }

    void SetRuntimeNodeName(std::string name) { mName = std::move(name); }
    const std::string& GetRuntimeNodeName() const { return mName; }

private:
    std::shared_ptr<IRTNode> mpNode;
    std::uint32_t mClientIndex = 0;
    std::string mName;
};
