#pragma once

#include <string>

#include "host/measurement/RealTimeLayer.h"

namespace RTAPI_KLRPC {

/// The commands that prepare the real-time layer for a measurement. Each takes the channel first.
struct RuntimeKernel {
    static constexpr KRTFunction<> PrepareLINCommandFilter{"PrepareLINCommandFilter"};

    /// (the two flags that say which commands of scripts reach the scheduler)
    static constexpr KRTFunction<bool, bool> SetLINCommandFilter{"SetLINCommandFilter"};

    /// (name of the database whose schedule tables the channel runs)
    static constexpr KRTFunction<std::string> SetLINDatabaseName{"SetLINDatabaseName"};
};

}  // namespace RTAPI_KLRPC

constexpr RTAPI_KLRPC::RuntimeKernel GetRuntimeKernel() {
    return {};
}
