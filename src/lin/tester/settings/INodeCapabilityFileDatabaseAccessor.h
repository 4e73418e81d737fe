#pragma once

#include <boost/shared_ptr.hpp>

class KBasedFileName;

namespace TarnLib {
class ILINBus;
}

namespace SlaveConformanceTester {

/// Keeps a node capability file open from the first question to its own end.
class INodeCapabilityFileDatabaseAccessor {
public:
    virtual ~INodeCapabilityFileDatabaseAccessor() = default;

    /// Null if the file can't be opened or is an LDF. The bus and its nodes are valid while the accessor lives.
    virtual const TarnLib::ILINBus* GetLINBus() = 0;
};

boost::shared_ptr<INodeCapabilityFileDatabaseAccessor> CreateNodeCapabilityFileDatabaseAccessor(
    const KBasedFileName& fileName);

}  // namespace SlaveConformanceTester
