#pragma once

#include <string>
#include <utility>

#include "host/setup/DirtyFlagClient.h"
#include "host/setup/SSItemBase.h"

/// A node that the user adds to the simulation setup and configures on a page of its own.
class KProgrammedNode : public KSSItemBase<ISSNode>, public KDirtyFlagClient {
public:
    explicit KProgrammedNode(std::string name) : mName(std::move(name)) {}

    std::string GetName() const override { return mName; }

private:
    std::string mName;
};
