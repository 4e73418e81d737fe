/*
 * Starts the host from a temporary folder and initialises the LIN module.
 */
#include "support/ModuleFixture.h"

#include <stdexcept>
#include <utility>

#include "host/base/BasedFileName.h"
#include "lin/module/Entry.h"

KModuleFixture::KModuleFixture(std::string_view iniText) {
    static bool sHasRun = false;
    // The first construction sets the flag, so a second one throws before it builds an
    // application.
    if (std::exchange(sHasRun, true)) {
        throw std::logic_error("The module keeps process-wide state: use ctest, or --gtest_filter with one test.");
    }
    KBasedFileName::SetBaseFolder(mFolder.Path());
    mApplication.emplace(mFolder.Write("host.ini", iniText));
    EXPECT_TRUE(mApplication->Attach(kLinModule));
    TQInitLinDll();
}
