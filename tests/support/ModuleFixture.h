#pragma once

#include <optional>
#include <string_view>

#include <gmock/gmock.h>

#include "host/base/Application.h"
#include "support/Files.h"
#include "support/Reports.h"

/// A running host with the module attached and initialised. The ini file and the configuration's base folder are in
/// mFolder. A process can run one such test.
class KModuleFixture : public testing::Test {
protected:
    explicit KModuleFixture(std::string_view iniText = {});

    KTempFolder mFolder;
    KCapturedOutput mOutput;
    std::optional<KApplication> mApplication;  ///< Reset it to shut the host down within the test.
};
