#pragma once

#include <string_view>

#include <boost/shared_ptr.hpp>

#include "host/base/LINCallbacks.h"
#include "host/measurement/NodeChain.h"

// Where the targets send what they have read.

/// Takes whatever is written to it.
inline constexpr const char* kNowhere = "/dev/null";

/// Generates the test module and throws it away. False if the checks allow none.
bool GenerateTestModule(const boost::shared_ptr<SlaveConformanceTester::ITestSpecification>& pSpecification);

/// Runs the simulated bus for a few slots of the longest usual kind.
void SimulateBriefly(KNodeChain& chain);
