#include "host/base/Check.h"

#include <utility>

#include <fmt/printf.h>

#include "host/base/WriteWindow.h"

namespace {

KCheckHandler& Handler() {
    // Never destroyed: exit-time destructors may still report.
    static auto& sHandler = *new KCheckHandler;
    return sHandler;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-reserved-identifier)
void __halvardAssertfail(const char* pFormat, const char* pExpression, const char* pFile, int line) {
    const std::string report = fmt::sprintf(pFormat, pExpression, pFile, line);
    if (Handler()) {
        Handler()(pExpression, report);
    } else {
        WriteOutput(KOutputPage::kSystem, KSeverity::kWarning, "Internal check failed: " + report);
    }
}

void PersistencyAssertFail(const char* pExpression, const char* pFile, int line) {
    __halvardAssertfail("%s (stored data), file %s, line %d ", pExpression, pFile, line);
}

void SetCheckHandler(KCheckHandler handler) {
    Handler() = std::move(handler);
}
