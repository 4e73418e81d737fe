#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/base/Types.h"

class KGeneralEvent;

/// A node that the diagnostic services can talk to.
struct KDiagDescription {
    KAppChannel mChannel;
    std::uint8_t mNad = 0;
    std::string mNodeName;       ///< Empty unless it belongs to a node of the database.
    bool mIsExcluded = false;    ///< Its traffic is not to be observed.
    bool mIsFunctional = false;  ///< It stands for the requests that go to all nodes of the channel.
};

namespace TQModules {

class IDiagCallbacks {
public:
    virtual std::vector<std::shared_ptr<const KDiagDescription>> GetDescriptions() const = 0;

    /// A complete message to or from the node.
    virtual void OnTransportMessage(const KGeneralEvent& message, const KDiagDescription& description) = 0;

protected:
    ~IDiagCallbacks() = default;
};

/// Unless others are set, the stand-in's: they offer a description for each slave that has a NAD.
IDiagCallbacks& GetDiagCallbacks();

/// Borrowed; null brings the stand-in's back.
void SetDiagCallbacks(IDiagCallbacks* pCallbacks);

}  // namespace TQModules
