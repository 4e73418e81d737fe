#pragma once

#include <string>

#include "host/setup/LINMasterNode.h"
#include "host/setup/SSItemBase.h"

/// Plays a node of the bus's database. It isn't stored: it comes and goes with the database.
class KSimulatedNode final : public KSSItemBase<ISSNode>, public ILINMasterNode {
public:
    explicit KSimulatedNode(std::string name, bool isMaster = false) : mName(std::move(name)), mIsMaster(isMaster) {}

    std::string GetName() const override { return mName; }

    std::uint32_t GetClientIndex() const override { return mClientIndex; }
    bool IsLinMaster() const override { return mIsMaster; }
    void SetLinMaster(bool isMaster) override;

private:
    static std::uint32_t AllocateClientIndex();

    std::string mName;
    bool mIsMaster;
    std::uint32_t mClientIndex = AllocateClientIndex();
};
