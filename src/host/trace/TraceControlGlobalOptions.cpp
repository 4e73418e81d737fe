/*
 * Holds the one options object, created on first use.
 */
#include "host/trace/TraceControlGlobalOptions.h"

KTraceControlGlobalOptions& KTraceControlGlobalOptions::GetInstance() {
    static KTraceControlGlobalOptions sOptions;
    return sOptions;
}
