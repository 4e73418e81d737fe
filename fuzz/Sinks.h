#pragma once

#include <string_view>

#include <boost/shared_ptr.hpp>

#include "FuzzHost.h"
#include "host/base/LINCallbacks.h"
#include "host/measurement/NodeChain.h"

class KLogWriter;
class KTraceSink;

// Where the targets send what they have read.

/// As many LIN channels as a small bench has: a log or a record of another channel meets no statistics.
inline constexpr KChannel kFuzzedChannels = 2;

/// Takes whatever is written to it.
inline constexpr const char* kNowhere = "/dev/null";

/// Generates the test module and throws it away. False if the checks allow none.
bool GenerateTestModule(const boost::shared_ptr<SlaveConformanceTester::ITestSpecification>& pSpecification);

/// Runs the simulated bus for a few slots of the longest usual kind.
void SimulateBriefly(KNodeChain& chain);

/// Where the events of a fuzzed measurement go: the statistics, then the trace, then a text and a binary log. The
/// input's first three options attach a database to channel 1 and choose the form of the text log.
class KEventSinks {
public:
    /// Call it before the channels are prepared for the measurement, so that they learn of the database.
    static void ChooseSettings(const KFuzzHost& host, std::string_view input);

    KEventSinks(const KFuzzHost& host, KNodeChain& chain);

    /// After the measurement: puts both logs in place and formats the statistics.
    void Finish() const;

private:
    KTraceSink* mpTrace = nullptr;  ///< Owned by the chain, and set before the logs are appended.
    KLogWriter& mText;
    KLogWriter& mBinary;
};
