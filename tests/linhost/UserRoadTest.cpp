#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

#include <gmock/gmock.h>

#include "host/setup/ConfigurationFile.h"
#include "host/windows/resources/TesterResources.h"
#include "linhost/Commands.h"
#include "support/Files.h"
#include "support/LogLines.h"
#include "support/NetworkFixture.h"
#include "support/Process.h"
#include "support/TesterPageSteps.h"
#include "support/WindowDriver.h"

namespace {

using namespace NTesterControl;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;

/// Runs the launcher and fails the test unless it succeeds.
std::string RunOrFail(std::vector<std::string> arguments) {
    const KProcessResult result = RunLinhost(arguments);
    EXPECT_EQ(result.mStatus, 0) << arguments.front() << ": " << result.mErrors;
    return result.mOutput;
}

class UserRoad : public KNetworkFixture {
protected:
    std::string File(std::string_view name) const { return mFolder.File(name).ToStdString(); }

    void RunTester(KExitStatus expected, const KWindowDriver::KSteps& steps) {
        KCommonOptions options;
        options.mConfigFile = File("door.cfg");
        mUser.InModal([&] { EXPECT_EQ(MakeTesterCommand()->Run(options), expected); }, steps);
    }

    const std::string mLdf = SourceFile("examples/door.ldf").ToStdString();
    KWindowDriver mUser;
};

// A user simulates the door network, looks at the log in every form, and then sets up a conformance test of one of
// its slaves, saves it, opens it again and has its module written.
TEST_F(UserRoad, FromTheNetworkToItsTestModule) {
    RunOrFail({"simulate", "--ldf", mLdf, "--table", "Normal", "--seconds", "3", "-o", File("bus.log")});
    const std::string log = Contents(mFolder.File("bus.log"));
    std::vector<std::string> events = Lines(log);
    ASSERT_THAT(events, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(events.front(), "# numbers: hex");
    events.erase(events.begin());
    // Frames and the headers that had no response, as against the baud rate, the sleep mode and the table.
    const auto frameCount = std::ranges::count_if(events, [](const std::string& event) {
        std::istringstream words(event);
        std::string time;
        std::string channel;
        std::string id;
        return words >> time >> channel >> id && id.size() <= 2 &&
               std::isxdigit(static_cast<unsigned char>(id.front())) != 0;
    });
    EXPECT_EQ(frameCount, 300);
    EXPECT_THAT(events, testing::Contains(ContainsRegex("^ +2\\.954854167 Li 10 +Tx +3 fc ff f8 +checksum = b9 ")));

    // Converted, the text reads back unchanged, the names come from the LDF, and the binary log holds every event.
    RunOrFail({"convert", File("bus.log"), "-o", File("again.log")});
    EXPECT_EQ(Contents(mFolder.File("again.log")), log);
    RunOrFail({"convert", File("bus.log"), "--ldf", mLdf, "--symbolic", "-o", File("named.log")});
    const std::string named = Contents(mFolder.File("named.log"));
    for (const char* pFrame : {"DoorCommand", "WindowStatus", "MirrorStatus", "SwitchesStatus", "DoorEvents"}) {
        EXPECT_THAT(named, HasSubstr(std::string(" Li ") + pFrame + " ")) << pFrame;
    }
    RunOrFail({"convert", File("bus.log"), "-o", File("bus.rvf")});
    const std::vector<KLinLogObjectHeader> objects = LogObjects(Contents(mFolder.File("bus.rvf")));
    ASSERT_EQ(objects.size(), events.size());
    EXPECT_TRUE(std::ranges::is_sorted(objects, {}, &KLinLogObjectHeader::mTimeStamp));
    EXPECT_EQ(objects.back().mTimeStamp, std::llround(std::stod(events.back()) * 1e9));

    // The trace shows each frame once, with its name and its sender, and the statistics count the same frames.
    const std::vector<std::string> trace = Lines(RunOrFail({"trace", File("bus.log"), "--ldf", mLdf}));
    ASSERT_THAT(trace, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(trace.front(), StartsWith("Time "));
    std::map<std::string, int> framesBySender;
    int tracedFrames = 0;
    for (const std::string& line : trace) {
        if (line.find("(PID: ") == std::string::npos) {
            continue;
        }
        ++tracedFrames;
        for (const char* pNode : {"DoorEcu", "Window", "Mirror", "Switches"}) {
            if (line.ends_with(std::string(pNode) + " (simulated)")) {
                ++framesBySender[pNode];
            }
        }
    }
    EXPECT_THAT(trace, testing::Contains(ContainsRegex(
                           R"(^2\.954854167 +LIN 1 +10 \(PID: 50\) +DoorCommand +LIN Frame \(Unconditional\) +Tx )")));
    EXPECT_EQ(tracedFrames, frameCount);
    const std::string stats = RunOrFail({"stats", File("bus.log"), "--ldf", mLdf, "--csv"});
    EXPECT_THAT(stats, HasSubstr("\n1,5,Frames,," + std::to_string(frameCount) + ",,,\n"));
    ASSERT_EQ(framesBySender.size(), 4U);
    for (const auto& [node, count] : framesBySender) {
        EXPECT_THAT(stats, HasSubstr("\n1,5,Frames," + node + "," + std::to_string(count) + ",,,\n")) << node;
    }
    EXPECT_THAT(stats, HasSubstr("\n1,0,Bus load,,37.5"));

    // The tester's page saves the slave and its overridden NAD, shows them again, and the module carries them.
    LoadExample("door.ldf");
    RunTester(KExitStatus::kSuccess, [&] { AcceptSlaveWithNad(mUser, "Window", "2B"); });
    ASSERT_THAT(mFolder.List(), testing::Contains("door.cfg"));
    OpenConfiguration(mFolder.File("door.cfg"));
    RunTester(KExitStatus::kFailure, [&] {
        EXPECT_EQ(mUser.Text(kSlaveNode), "Window");
        mUser.ClickAndThen(kIUTSettings, [&] { EXPECT_EQ(mUser.Text(kNad), "0x2B"); });
        mUser.Click(kIdCancel);
    });

    const KProcessResult generated = RunLinhost({"generate", "--config", File("door.cfg")});
    ASSERT_EQ(generated.mStatus, 0) << generated.mErrors;
    EXPECT_THAT(generated.mOutput, HasSubstr("Slave: Window on channel 1, protocol 2.1"));
    const NPathUtils::KPath module = mFolder.File("LIN_Generated_CT_Specification1.xml");
    EXPECT_EQ(RunProcess({"xmllint", "--noout", module.ToStdString()}).mStatus, 0);
    const std::string xml = Contents(module);
    EXPECT_THAT(xml, ContainsRegex(R"("InitialNADOverridden"[^>]*>\s*43\s)"));
    EXPECT_THAT(xml, ContainsRegex(R"("IUTName"[^>]*>\s*Window\s)"));
}

}  // namespace
