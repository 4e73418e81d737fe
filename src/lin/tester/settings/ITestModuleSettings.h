#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "host/base/BasedFileName.h"

namespace SlaveConformanceTester {

enum class KServicesFileStatus : std::int32_t { kComplete, kMissingOrIncomplete };

/// The title of a test case, and whether it is run.
using KTestCaseSelection = std::pair<std::string, bool>;
using KTestCaseSelections = std::vector<KTestCaseSelection>;

/// The files of a generation, and what a generation leaves behind for the host.
class ITestModuleSettings {
public:
    virtual boost::shared_ptr<ITestModuleSettings> Clone() const = 0;
    virtual ~ITestModuleSettings() = default;

    virtual const KBasedFileName& GetTestModuleFileName() const = 0;
    virtual void SetTestModuleFileName(const KBasedFileName& name) = 0;

    virtual const KBasedFileName& GetServicesFileName() const = 0;
    virtual void SetServicesFileName(const KBasedFileName& name) = 0;

    /// Whether it is another file than GetDefaultServicesFile().
    virtual bool IsServicesFileUserDefined() const = 0;
    virtual void UpdateServicesFileTime() = 0;

    /// Since its name was set or its time updated. A file that is missing, now or then, has not changed.
    virtual bool HasServicesFileChanged() const = 0;

    virtual void SetServicesFileStatus(KServicesFileStatus status) = 0;
    virtual KServicesFileStatus GetServicesFileStatus() const = 0;

    /// Stands before a generation's messages in the write window.
    virtual const std::string& GetMessagePrefix() const = 0;
    virtual void SetMessagePrefix(const std::string& prefix) = 0;

    virtual void AppendTestCaseSelection(KTestCaseSelection selection) = 0;

    /// The list itself, not a copy; never null.
    virtual boost::shared_ptr<KTestCaseSelections> GetTestCaseSelections() const = 0;
    virtual void ClearTestCaseSelections() = 0;
};

/// The services file beside the host's ini file; empty if the path of that has no folder.
NPathUtils::KPath GetDefaultServicesFile();

}  // namespace SlaveConformanceTester
