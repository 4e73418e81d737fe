#pragma once

#include <cstdint>

/// An item of the setup that can act as the master of its LIN bus.
class ILINMasterNode {
public:
    /// The number by which the real-time layer names the item; 0 while it has none.
    virtual std::uint32_t GetClientIndex() const = 0;
    virtual bool IsLinMaster() const = 0;
    virtual void SetLinMaster(bool isMaster) = 0;

protected:
    ~ILINMasterNode() = default;
};
