/*
 * Builds small LIN networks in memory and checks what the generator writes or refuses for their
 * slave. ChooseSlave swaps the loaded database for a new network and selects the slave in it, so
 * it comes before each generation. The protocol and the offset of the response error signal are
 * all that varies.
 */
#include "GeneratorFixture.h"
#include "host/database/BusBuilder.h"
#include "host/database/DBLibManager.h"

namespace {

using namespace SlaveConformanceTester;
using namespace TarnLib;

/// What no file can describe to this host's reader, but the database of another host may hold.
class BuiltNetwork : public KGeneratorFixture {
protected:
    /// The slave publishes a status frame of two bytes and two event-triggered frames, of which the first is excluded.
    void ChooseSlave(std::string_view protocol, unsigned statusOffset) {
        KBusBuilder builder("Net", {});
        builder.SetProtocol(protocol);
        ILINSlaveNode& slave = builder.AddSlave("Slave");
        const ILINSignal& error = builder.AddSignal("Error", 1, false, 0);
        KBusBuilder::SetResponseError(slave, &error);
        ILINFrame& status = builder.AddFrame("Status", KFrameKind::kUnconditional, 1, 2);
        builder.MapSignal(status, error, statusOffset);
        KBusBuilder::AddPublisher(status, slave);
        ILINFrame& excluded = builder.AddFrame("Excluded", KFrameKind::kEventTriggered, 2, 2);
        ILINFrame& event = builder.AddFrame("Event", KFrameKind::kEventTriggered, 3, 2);
        KBusBuilder::SetExcluded(excluded);
        KBusBuilder::Associate(excluded, status);
        KBusBuilder::Associate(event, status);
        // The excluded frame sits between the other two, at position 1, so leaving it out must not
        // disturb the one after it.
        for (int position = 0; const ILINFrame* pFrame : {&status, &excluded, &event}) {
            builder.AddConfigurableFrame(slave, *pFrame, position++, {});
        }
        // Fetched before the builder is moved from, as Choose needs the bus afterwards.
        const ILINBus& bus = builder.GetBus();
        // The tests call this in a loop, so the network of the round before has to go first.
        gDBLibManager->UnloadAll();
        gDBLibManager->Add(std::move(builder).Finish(), KChannelFilter::ForLinChannel(1));
        Choose(bus, "Slave");
        if (protocol == "2.0") {
            Slave<ILin20IUTSettings>().SetAssignFrameIDSupportLevel(KServiceSupportLevel::kNotSupported);
        }
    }
};

TEST_F(BuiltNetwork, AnExcludedEventTriggeredFrameIsNeitherCountedNorWritten) {
    for (const std::string_view protocol : {"1.3", "2.0", "2.1"}) {
        // Two bytes make 16 bits, numbered 0 to 15, so 15 is the last offset that fits and 16,
        // used below, the first that does not.
        ChooseSlave(protocol, 15);
        ASSERT_TRUE(Generate()) << protocol;
        // One event-triggered frame is counted, and index 0 goes to ID 3 rather than to the
        // excluded ID 2; the dash means that there is no second one.
        EXPECT_EQ(Values({"FramePubETFNum", "FramePubETF0ID", "FramePubETF1ID"}), "1 3 -") << protocol;
    }
}

TEST_F(BuiltNetwork, AResponseErrorSignalBeyondItsFrameIsRefused) {
    for (const std::string_view protocol : {"2.0", "2.1"}) {
        ChooseSlave(protocol, 16);
        ExpectRefusal(Error(NGeneratorText::kStatusSignalOutsideFrame, 16, 16));
    }
}

}  // namespace
