#include "host/database/Reading.h"

namespace {

using namespace TarnLib;
using testing::ElementsAre;

std::string NcfWithNode(const std::string& body) {
    return "node_capability_file; LIN_language_version = \"2.1\";\nnode N { " + body + " }";
}

TEST(Ncf, DescribesASlaveWithFramesThatHaveNoIdentifierYet) {
    const auto pBus = ReadExample("window.ncf");
    EXPECT_EQ(pBus->GetMasterNode(), nullptr);
    const ILINSlaveNode& slave = *pBus->GetSlaveNodes().Find("Window");
    const KSlaveAttributes& given = slave.GetAttributes();
    EXPECT_EQ(std::tuple(slave.GetNAD(), given.mSupplierId, given.mFunctionId, given.mVariant, given.mStMin),
              std::tuple(1, 0x1234, 0x5678, 3, 5));
    EXPECT_THAT(given.mNcfNads.value(), ElementsAre(1, 10, 11, 12, 13));
    EXPECT_EQ(Names(slave.GetPublishedFrames()), "WindowStatus WindowEvent DoorEvents");
    EXPECT_EQ(Names(slave.GetSubscribedFrames()), "DoorCommand");
    EXPECT_EQ(Names(slave.GetConfigurableFrames()), "DoorCommand WindowStatus WindowEvent DoorEvents");
    EXPECT_EQ(slave.GetConfigurableFrames().At(3)->GetPosition(), 3);
    EXPECT_EQ(Names(pBus->GetEventTriggeredFrames().At(0)->GetAssociatedFrames()), "WindowEvent");

    const ILINFrame& status = *slave.GetPublishedFrames().At(0);
    EXPECT_EQ(status.GetId(), kNoFrameId);
    EXPECT_EQ(status.GetInitialData(), ReadExample("door.ldf")->FindFrame(0x20)->GetInitialData());
    EXPECT_EQ(status.GetMappedSignals().Find("MotorTemp")->Decode(status.GetInitialData())->mPhysical, 23);
    EXPECT_EQ(&status.GetMappedSignals().Find("WindowError")->GetSignal(), slave.GetResponseErrorSignal());
}

TEST(Ncf, SpeedIsInBitsPerSecond) {
    for (const auto& [bitrate, speed] : {std::pair{"10.417 kbps", 10417},
                                         {"automatic", 19200},
                                         {"automatic min 2.4 kbps max 9.6 kbps", 9600},
                                         {"select { 2.4 kbps, 9.6 kbps, 4.8 kbps }", 9600}}) {
        EXPECT_EQ(ParseClean(NcfWithNode(std::string("general { bitrate = ") + bitrate + "; }"))->GetSpeed(), speed);
    }
}

TEST(Ncf, NodesKeepTheirOwnFramesAndMayUseTheOlderSpellings) {
    const auto pBus = ParseClean(R"(node_capability_file; LIN_language_version = "2.0"; NCF_file_revision = "3.1";
        node Old {
            general { LIN_protocol_version = "J2602_1_1.0"; volt_range = 9.0, 16.0; }
            diagnostic { NAD = 255 to 255, 255; }
            frames { publish F { length = 2; message_ID = 0x10; event_triggered_message_ID = 0x11;
                signals { S { init_value = 1; size = 1; offset = 8; encoding E { logical_value, 1, "set"; } } } } }
            status_management { error_bit = F.S; }
        }
        node Bare { general { } frames { subscribe F { length = 4; } } })");
    EXPECT_EQ(pBus->GetRevision(), "3.1");
    const ILINSlaveNode& old = *pBus->GetSlaveNodes().At(0);
    EXPECT_EQ(old.GetProtocolVersionString(), "J2602_1_1.0");
    EXPECT_THAT(old.GetAttributes().mNcfNads.value(), ElementsAre(255));
    EXPECT_EQ(old.GetResponseErrorSignal()->Interpret(1).mText, "set");
    EXPECT_EQ(old.GetConfigurableFrames().Find("F")->GetMessageId(), 0x10);
    EXPECT_EQ(old.GetConfigurableFrames().Find("F_Event")->GetMessageId(), 0x11);

    const ILINSlaveNode& bare = *pBus->GetSlaveNodes().At(1);
    EXPECT_EQ(bare.GetProtocolVersionString(), "2.0");
    EXPECT_FALSE(bare.GetAttributes().mNcfNads);
    EXPECT_EQ(bare.GetSubscribedFrames().Find("F")->GetLength(), 4U);
}

TEST(Ncf, ABrokenFileNamesTheLineAndTheFault) {
    const std::pair<std::string, std::string_view> cases[] = {
        {"diagnostic { NAD = 5 to 4; }", "net:2: the range's last NAD must be a whole number from 5 to 255, not 4"},
        {"frames {\npublish F { signals { } } }", "net:3: 'length' is missing"},
        {"frames { publish F { length = 1; event_triggered_frame = F; } }", "net:2: frame 'F' is defined twice"},
        {"frames { publish F { length = 1; signals {\nS { size = 2; offset = 7; } } } }",
         "net:3: signal 'S' reaches bit 8, but frame 'F' ends at bit 7"},
    };
    for (const auto& [body, error] : cases) {
        EXPECT_EQ(ErrorOf(NcfWithNode("general { } " + body)), error);
    }
}

}  // namespace
