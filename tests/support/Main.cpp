/*
 * Prepares Qt, Google Mock and the reporting of unexpected checks before the tests run.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "support/Reports.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleMock(&argc, argv);
    FailOnUnexpectedChecks();
    return RUN_ALL_TESTS();
}
