#pragma once

#include <string_view>

#include "support/WindowDriver.h"

/// On the conformance tester's page: chooses `slave`, overrides its initial NAD in its settings dialog with `nad`,
/// typed as the user would, and accepts the page.
void AcceptSlaveWithNad(KWindowDriver& user, std::string_view slave, std::string_view nad);
