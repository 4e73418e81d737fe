#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/base/GlobalParameters.h"
#include "host/base/LINCallbacks.h"
#include "host/setup/LinConfTestNode.h"
#include "host/setup/Setup.h"
#include "host/windows/NodeConfDlg.h"
#include "host/windows/resources/TesterResources.h"
#include "support/SlaveSettingsFixture.h"
#include "support/WindowDriver.h"

using namespace SlaveConformanceTester;
using namespace NTesterControl;

/// A tester on the network of all protocols, and a user who reaches its dialogs through its page.
class KTesterPageFixture : public KSlaveSettingsFixture {
protected:
    using KSteps = KWindowDriver::KSteps;
    using KTexts = std::vector<std::string>;

    using KSlaveSettingsFixture::KSlaveSettingsFixture;

    KDialogResult OnPage(const KSteps& steps) {
        KDialogResult result{};
        mUser.InModal([&] { result = TQModules::GetLINCallbacks()->CreateConfTesterCfgDlg(mTester)->Configure(); },
                      steps);
        return result;
    }

    void InDialog(std::string_view slave, KControlId button, const KSteps& steps) {
        OnPage([&] {
            mUser.Choose(kSlaveNode, slave);
            mUser.ClickAndThen(button, steps);
        });
    }

    void Accept() {
        mUser.Click(kIdOk);
        EXPECT_FALSE(mUser.IsOpen());
        EXPECT_EQ(TakeMessages(), KTexts{});
    }

    /// OK gives one message, which holds `part`, and leaves the user at the control.
    void ExpectRefused(KControlId control, const std::string& part) {
        mUser.Click(kIdOk);
        EXPECT_TRUE(mUser.IsOpen());
        EXPECT_THAT(TakeMessages(), testing::ElementsAre(testing::HasSubstr(part)));
        EXPECT_EQ(mUser.Focused(), control);
    }

    KTexts TakeMessages() {
        KTexts texts;
        for (const KMessageBox& box : std::exchange(mMessages.mBoxes, {})) {
            texts.push_back(box.mText);
        }
        return texts;
    }

    /// Throws unless there are IUT settings of that kind.
    template <typename Kind = IIUTSettings>
    Kind& Slave() {
        auto* pSettings = dynamic_cast<Kind*>(mSpecification.GetIUTSettings().get());
        return pSettings != nullptr ? *pSettings : throw std::logic_error("The slave's settings are of another kind.");
    }

    KLinConfTestNode& mTester = KSetup::Instance().Insert(std::make_unique<KLinConfTestNode>(), &SetupBus());
    ITestSpecification& mSpecification = *mTester.GetTestSpecification();
    KWindowDriver mUser;
    KCapturedMessageBoxes mMessages;
};
