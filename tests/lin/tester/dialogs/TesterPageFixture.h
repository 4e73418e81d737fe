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

    /// `field` shows what is left of `path`, from either end, around the one mark of what was left out, all of it in
    /// sight, and has the whole path as its tooltip.
    void ExpectShortened(KControlId field, const std::string& path) {
        const std::string shown = mUser.Text(field);
        const std::string mark = "\u2026";
        const std::size_t cut = shown.find(mark);
        ASSERT_NE(cut, std::string::npos) << shown;
        EXPECT_EQ(shown.find(mark, cut + 1), std::string::npos) << shown;
        EXPECT_THAT(path, testing::StartsWith(shown.substr(0, cut)));
        EXPECT_THAT(path, testing::EndsWith(shown.substr(cut + mark.size())));
        EXPECT_TRUE(mUser.ShowsAllText(field)) << shown;
        EXPECT_EQ(mUser.ToolTip(field), path);
    }

    /// Widens the window step by step from a narrow one until `field` shows all of `path`. On the way it never shows
    /// less, is shortened as ExpectShortened says, and keeps the file name whole once it was. The focus stays.
    void ExpectWideningShowsMore(KControlId field, const std::string& path) {
        const KControlId focused = mUser.Focused();
        const std::string name = path.substr(path.find_last_of('/') + 1);
        constexpr int kStep = 40;
        std::string shown;
        bool wasNameWhole = false;
        for (int width = kRoomForTheName / 2; shown != path && width <= kWide; width += kStep) {
            mUser.Resize(width, kHigh);
            const std::string wider = mUser.Text(field);
            EXPECT_GE(wider.size(), shown.size()) << wider;
            shown = wider;
            if (shown != path) {
                ExpectShortened(field, path);
                const bool isNameWhole = shown.ends_with("/" + name);
                EXPECT_TRUE(isNameWhole || !wasNameWhole) << shown;
                wasNameWhole |= isNameWhole;
            }
        }
        EXPECT_TRUE(wasNameWhole);
        EXPECT_EQ(shown, path);
        EXPECT_TRUE(mUser.ShowsAllText(field));
        EXPECT_EQ(mUser.Focused(), focused);
    }

    /// While the user is in `field`, it holds the whole path, even as the window narrows and when they type; once they
    /// move on to `other`, it is shortened again.
    void ExpectWholeWhileInField(KControlId field, KControlId other, const std::string& path) {
        mUser.Focus(field);
        mUser.Resize(kRoomForTheName / 2, kHigh);
        mUser.Type(field, "x");
        EXPECT_EQ(mUser.Text(field), path) << "while the user is in the field";
        mUser.Focus(other);
        ExpectShortened(field, path);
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

    // Widths of a window, in pixels: room for a file name with some of its folders, but not for a whole long path,
    // and room for any path of these tests.
    static constexpr int kRoomForTheName = 800;
    static constexpr int kWide = 2400;
    static constexpr int kHigh = 400;
};
