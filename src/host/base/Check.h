#pragma once

#include <functional>
#include <string_view>

/// Reports a broken expectation and returns. `pFormat` takes the expression, the file and the line, printf style.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the host exports it under this name.
[[gnu::cold]] void __halvardAssertfail(const char* pFormat, const char* pExpression, const char* pFile, int line);

/// The same for checks inside persistence code.
[[gnu::cold]] void PersistencyAssertFail(const char* pExpression, const char* pFile, int line);

using KCheckHandler = std::function<void(std::string_view expression, std::string_view report)>;

/// Diverts the reports from the write window; an empty handler sends them there again.
void SetCheckHandler(KCheckHandler handler);

/// Reports `text` as a failed check.
#define HOST_REPORT(text) ::__halvardAssertfail("%s, file %s, line %d ", text, __FILE__, __LINE__)

/// Yields the truth of `condition` and reports `text` when it is false. Execution goes on in every build, so the
/// caller has to take a safe path: `if (!HOST_CHECK(pNode != nullptr)) { return {}; }`.
#define HOST_CHECK_AS(condition, text) (static_cast<bool>(condition) ? true : (HOST_REPORT(text), false))
#define HOST_CHECK(condition) HOST_CHECK_AS(condition, #condition)
