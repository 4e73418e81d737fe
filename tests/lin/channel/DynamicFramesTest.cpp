/*
 * Checks how dynamic frames are tied to sub-identifiers made of supplier, message id and NAD, and
 * how a frame is found again from these. A small network is built from text for a given supplier
 * and channel, and frames of the returned bus are then handed to the host's database abstraction,
 * which has to keep the networks apart.
 */
#include <fmt/format.h>

#include "host/base/LINCallbacks.h"
#include "host/setup/LinChannelInterfaces.h"
#include "lin/channel/ChannelFixture.h"
#include "lin/channel/DatabaseLookup.h"

namespace {

using testing::ElementsAre;
using testing::Pointee;

class DynamicFrames : public KChannelFixture {
protected:
    /// The slaves A and Twin have the same NAD and supplier; Bare has no supplier.
    const TarnLib::ILINBus& Load(int supplier, KChannel channel) {
        // The formatter turns each doubled brace into a single one and puts the supplier at both
        // places marked {0}. Bare lists frames but has no product_id, and it is the only slave to
        // list Idle.
        return LoadText(fmt::format(R"(LIN_description_file;
LIN_protocol_version = "2.0"; LIN_language_version = "2.0"; LIN_speed = 19.2 kbps;
Nodes {{ Master: M, 5 ms, 0.1 ms; Slaves: Bare, A, Twin; }}
Signals {{ S: 8, 0, M, A; }}
Dynamic_frames {{ 0x30; }}
Frames {{ Plain: 0x10, M, 1 {{ S, 0; }} One: 0x30, M, 1 {{ S, 0; }} Two: 0x30, M, 1 {{ S, 0; }} Idle: 0x30, M, 1 {{ S, 0; }} }}
Node_attributes {{
    Bare {{ configured_NAD = 7; configurable_frames {{ One = 9; Idle = 8; }} }}
    A {{ configured_NAD = 7; product_id = {0}, 1; configurable_frames {{ Plain = 1; One = 2; Two = 3; }} }}
    Twin {{ configured_NAD = 7; product_id = {0}, 2; configurable_frames {{ One = 4; Two; }} }}
}})",
                                    supplier),
                        channel);
    }

    KILinDbAbstraction& mFrames = *TQModules::GetLINCallbacks()->GetDbAbstraction();
};

TEST_F(DynamicFrames, HaveTheSubIdentifiersOfTheirOwnNetworksSlaves) {
    const auto& first = Load(0x11, 1).GetFrames();
    const auto& second = Load(0x22, 2).GetFrames();
    // Bare lists One as well, with message id 9, but without a supplier it adds no entry.
    EXPECT_THAT(mFrames.GetDynamicFrameSubIdentifiers(first.Find("One")),
                Pointee(ElementsAre(KLinSubIdentifier{0x11, 2, 7}, KLinSubIdentifier{0x11, 4, 7})));
    // Twin lists Two without a message id, which comes out as 0xFFFF.
    EXPECT_THAT(mFrames.GetDynamicFrameSubIdentifiers(second.Find("Two")),
                Pointee(ElementsAre(KLinSubIdentifier{0x22, 3, 7}, KLinSubIdentifier{0x22, 0xFFFF, 7})));
    // Plain is configurable in A, but its id 0x10 is not among the Dynamic_frames; Idle is listed
    // by Bare alone. Both therefore end like a name that does not exist.
    for (const char* pName : {"Plain", "Idle", "no such frame"}) {
        EXPECT_EQ(mFrames.GetDynamicFrameSubIdentifiers(first.Find(pName)), nullptr) << pName;
        EXPECT_EQ(mFrames.GetStdDynamicFrameSubIdentifier(first.Find(pName)), nullptr) << pName;
    }

    // A later network may well get the address of an earlier one.
    for (const std::uint16_t supplier : {0x33, 0x44, 0x55}) {
        EXPECT_THAT(mFrames.GetStdDynamicFrameSubIdentifier(Load(supplier, 1).GetFrames().Find("One")),
                    Pointee(KLinSubIdentifier{supplier, 2, 7}));
    }
}

TEST_F(DynamicFrames, AreFoundThroughTheFirstSlaveWithNadAndSupplier) {
    const auto& bus = Load(0x11, 1);
    // A and Twin both match NAD 7 and supplier 0x11. The search settles on A, the first in the
    // file, and looks for the message id there only.
    EXPECT_EQ(mFrames.GetLINDynamicFrame(0x30, 7, 2, 0x11, &bus), bus.GetFrames().Find("One"));
    EXPECT_EQ(mFrames.GetLINDynamicFrame(0x30, 7, 3, 0x11, &bus), bus.GetFrames().Find("Two"));

    EXPECT_EQ(mFrames.GetLINDynamicFrame(0x30, 7, 4, 0x11, &bus), nullptr) << "only the twin has it";
    EXPECT_EQ(mFrames.GetLINDynamicFrame(0x10, 7, 1, 0x11, &bus), nullptr) << "not dynamic";
    EXPECT_EQ(mFrames.GetLINDynamicFrame(0x31, 7, 2, 0x11, &bus), nullptr);
    EXPECT_EQ(mFrames.GetLINDynamicFrame(0x30, 8, 2, 0x11, &bus), nullptr);
    EXPECT_EQ(mFrames.GetLINDynamicFrame(0x30, 7, 9, 0, &bus), nullptr) << "no supplier is not supplier 0";
    EXPECT_EQ(mFrames.GetLINDynamicFrame(0x30, 7, 2, 0x11, nullptr), nullptr);

    // A null frame has to trip this check and still give 0.
    const KExpectedChecks checks{"NULL != configFrame"};
    EXPECT_EQ(GetConfigFrameMessageId(nullptr), 0);
}

}  // namespace
