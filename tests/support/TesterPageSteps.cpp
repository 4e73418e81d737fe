/*
 * Goes through the tester's page as a user would. The inner steps run while the settings dialog is
 * open, the last click after it has closed.
 */
#include "support/TesterPageSteps.h"

#include "host/windows/resources/TesterResources.h"

using namespace NTesterControl;

void AcceptSlaveWithNad(KWindowDriver& user, std::string_view slave, std::string_view nad) {
    user.Choose(kSlaveNode, slave);
    user.ClickAndThen(kIUTSettings, [&] {
        user.Click(kOverrideNad);
        user.Type(kNad, nad);
        user.Press(KKey::kEnter);
    });
    user.Click(kIdOk);
}
