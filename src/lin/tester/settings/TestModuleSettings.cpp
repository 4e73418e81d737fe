#include "lin/tester/settings/TestModuleSettings.h"

#include <fmt/format.h>

#include "host/base/IniFile.h"
#include "host/base/LINCallbacks.h"
#include "host/setup/ConfTesterInterfaces.h"

using NPathUtils::KPath;

namespace SlaveConformanceTester {
namespace {

/// Room for the largest test catalogue.
constexpr std::size_t kExpectedTestCases = 150;

KBasedFileName FindFreeTestModuleFile() {
    const ILinConfTesterManager& manager = TQModules::GetLINCallbacks()->GetConfTesterManager();
    for (int number = 1;; ++number) {
        KBasedFileName name(KPath(fmt::format("LIN_Generated_CT_Specification{}.xml", number)));
        if (!manager.IsXMLSpecNameInUse(name)) {
            return name;
        }
    }
}

}  // namespace

KPath GetDefaultServicesFile() {
    const KPath folder = gTessaroIniPath.GetFolder();
    return folder.IsEmpty() ? folder : (folder / KPath("LinCTServices.ini")).GetAbsolute();
}

KTestModuleSettings::KTestModuleSettings() : mTestModuleFile(FindFreeTestModuleFile()) {
    SetServicesFileName(KBasedFileName(GetDefaultServicesFile()));
    mpTestCaseSelections.Get()->reserve(kExpectedTestCases);
}

boost::shared_ptr<ITestModuleSettings> KTestModuleSettings::Clone() const {
    return boost::make_shared<KTestModuleSettings>(*this);
}

void KTestModuleSettings::SetServicesFileName(const KBasedFileName& name) {
    mServicesFile = name;
    UpdateServicesFileTime();
}

bool KTestModuleSettings::IsServicesFileUserDefined() const {
    return mServicesFile.GetAbsoluteFileName() != GetDefaultServicesFile();
}

void KTestModuleSettings::UpdateServicesFileTime() {
    mServicesFileTime = GetFileModificationTime(mServicesFile.GetAbsoluteFileName());
}

bool KTestModuleSettings::HasServicesFileChanged() const {
    const std::int64_t time = GetFileModificationTime(mServicesFile.GetAbsoluteFileName());
    return mServicesFileTime != 0 && time != 0 && time != mServicesFileTime;
}

void KTestModuleSettings::AppendTestCaseSelection(KTestCaseSelection selection) {
    mpTestCaseSelections.Get()->push_back(std::move(selection));
}

}  // namespace SlaveConformanceTester
