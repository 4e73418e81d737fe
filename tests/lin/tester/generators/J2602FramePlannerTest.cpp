/*
 * Checks which frame ID, position and message ID the planner gives each frame of a slave, from an
 * LDF, an NCF or both. Ldf and Ncf build small databases with one-letter frames, a KCase pairs
 * them with NADs, and Check compares the plan, written as one line, and the messages with the row.
 * The tests go from the preferred source to the fallbacks, so the messages also tell which sources
 * were tried and in what order.
 */
#include <fmt/format.h>

#include "GeneratorFixture.h"
#include "host/database/DatabaseReader.h"
#include "lin/tester/generators/J2602FramePlanner.h"

namespace {

using namespace NGeneratorText;
using namespace SlaveConformanceTester;

template <typename... Arguments>
std::string Warning(KTextId id, const Arguments&... arguments) {
    // Like Error of the fixture, but without the suffix that errors carry.
    return "CT: " + KResStr(id).Format(arguments...);
}

/// The slave subscribes to A and publishes B and C.
std::string Ldf(int nad, std::array<int, 3> ids, std::string_view configurable = "A = 1; B = 2; C = 3;") {
    // The placeholders 1 to 3 are the IDs of A, B and C. The frames stand in the order C, A, B, so
    // a plan such as "A:8 B:9 C:10" can't simply have copied the order of the file. Doubled braces
    // give single ones.
    return fmt::format(R"(LIN_description_file;
LIN_protocol_version = "J2602_1_1.0"; LIN_language_version = "J2602_3_1.0"; LIN_speed = 10.417 kbps;
Nodes {{ Master: M, 5 ms, 0.1 ms; Slaves: S; }}
Signals {{ a: 8, 0, M, S; }}
Frames {{ C: {3}, S, 1 {{ }} A: {1}, M, 1 {{ a, 0; }} B: {2}, S, 1 {{ }} }}
Node_attributes {{ S {{ LIN_protocol = "J2602_1_1.0"; configured_NAD = {0}; configurable_frames {{ {4} }} }} }})",
                       nad, ids[0], ids[1], ids[2], configurable);
}

/// One frame for each letter, with message IDs from 11. The slave subscribes to A and publishes the others.
std::string Ncf(std::string_view frames, std::string_view otherNodes = "") {
    std::string text;
    // Message IDs follow the letters' places, not the alphabet: "BACD" gives B 11, A 12, C 13 and
    // D 14.
    for (int messageId = 11; const char name : frames) {
        text += fmt::format("{} {} {{ length = 1; message_ID = {}; }}", name == 'A' ? "subscribe" : "publish", name,
                            messageId++);
    }
    return fmt::format(R"(node_capability_file; LIN_language_version = "2.0";
node S {{ general {{ }} frames {{ {} }} }} {})",
                       text, otherNodes);
}

struct KCase {
    std::string mLdf;
    std::string mNcf;
    std::uint8_t mInitialNAD;

    /// Each frame as "name:ID/position/message ID", after "fixed" if the DNN can't be changed.
    std::string mPlan;
    // This and the NAD below have defaults, so that rows without messages or with the usual
    // configured NAD can end early.
    std::vector<std::string> mMessages{};
    std::uint8_t mConfiguredNAD = 0x60;
};

class J2602FrameIds : public KGeneratorFixture {
protected:
    void Check(std::initializer_list<KCase> cases) {
        for (int number = 0; const KCase& row : cases) {
            SCOPED_TRACE(++number);
            // The rows share one output; without this the messages of earlier rows would be
            // compared again.
            mOutput.Clear();
            EXPECT_EQ(Plan(row), row.mPlan);
            EXPECT_EQ(Complaints(), row.mMessages);
        }
    }

private:
    static std::string Plan(const KCase& row) {
        const auto parse = [](const std::string& text) {
            // An empty text stands for a source that isn't given: the bus is null, and so is the
            // pointer passed to FindSlaveNode.
            return text.empty() ? nullptr : TarnLib::ParseDatabase(text, {}, "Net").mpBus;
        };
        // Both buses stay in scope to the end of the method, as the names are read through mpFrame
        // after planning.
        const auto pLdf = parse(row.mLdf);
        const auto pNcf = parse(row.mNcf);
        const KGeneratorMessages messages("CT");
        const auto plan = KJ2602FramePlanner(FindSlaveNode(pLdf.get(), "S"), FindSlaveNode(pNcf.get(), "S"),
                                             row.mInitialNAD, row.mConfiguredNAD, messages)
                              .Plan();
        if (!plan) {
            return "none";
        }
        // Builds a list of one or no word: "fixed" goes in once if the DNN can't be reselected.
        KLines words(plan->mDNNReselectionSupport ? 0 : 1, "fixed");
        for (const KJ2602FrameAssignment& frame : plan->mFrameAssignments) {
            words.push_back(fmt::format("{}:{}/{}/{}", frame.mpFrame->GetName(), frame.mFrameId, frame.mPosition,
                                        frame.mMessageId));
        }
        return fmt::to_string(fmt::join(words, " "));
    }
};

TEST_F(J2602FrameIds, NeedNadsInRange) {
    // The rows stand at the edges: 0x5F and 0x70 fail as initial NAD, 0x60 passes. As configured
    // NAD 0x6F already fails, while 0x6E passes.
    Check({
        {"", Ncf("A"), 0x5F, "none", {Error(kInitialNADOutOfRange, 0x5F)}},
        {"", Ncf("A"), 0x70, "none", {Error(kInitialNADOutOfRange, 0x70)}},
        {"", Ncf("A"), 0x60, "none", {Error(kConfiguredNADOutOfRange, 0x6F)}, 0x6F},
        {"", Ncf("A"), 0x60, "A:0/0/11", {}, 0x6E},
    });
}

TEST_F(J2602FrameIds, ComeFromTheLdfWhileTheySuitTheDnn) {
    // The window starts at four times the DNN, the low digit of the initial NAD: 0x62 gives 8 to
    // 55, 0x63 gives 12 to 55. In the last row 8 is too low, so A and B move to 12 and 13 but keep
    // 8 and 9 as message IDs; 56 lies above the window and stays. A gap in the IDs brings a
    // warning, yet the plan holds.
    Check({
        {Ldf(0x62, {8, 9, 10}), "", 0x62, "A:8/0/8 B:9/1/9 C:10/2/10"},
        {Ldf(0x62, {10, 9, 8}, ""), "", 0x62, "C:8/0/8 B:9/1/9 A:10/2/10"},
        {Ldf(0x62, {8, 9, 56}), "", 0x62, "A:8/0/8 B:9/1/9 C:56/2/56"},
        {Ldf(0x60, {0, 2, 3}), "", 0x60, "A:0/0/0 B:2/1/2 C:3/2/3", {Warning(kFrameIdsHaveGaps)}},
        {Ldf(0x62, {8, 9, 10}), "", 0x6E, "A:8/0/8 B:9/1/9 C:10/2/10"},
        {Ldf(0x62, {8, 9, 56}),
         "",
         0x63,
         "A:12/0/8 B:13/1/9 C:56/2/56",
         {Warning(kFrameIdOutsideWindow, 8, 3, 12, 55), Warning(kAssigningFrameIds)}},
    });
}

TEST_F(J2602FrameIds, FallBackToTheConfigurableFrames) {
    const std::string outside = Warning(kFrameIdOutsideWindow, 1, 2, 8, 55);
    const std::string unusable = Warning(kLdfFrameIdsUnusable);
    const std::string trying = Warning(kTryingConfigurableFrames);
    // Order and message IDs now come from configurable_frames. In the first row B and A count up
    // from 8, while C, with message ID 0x139 or 313, gets 57, which is 0x39. With 0x6E the IDs 30,
    // 20, 10 are kept in the listed order, but with 0x62 an order that differs from that of the
    // IDs leaves no plan.
    Check({
        {Ldf(0x62, {1, 2, 3}, "B = 1; A = 2; C = 0x139;"),
         "",
         0x62,
         "B:8/0/1 A:9/1/2 C:57/2/313",
         {outside, unusable, trying}},
        {Ldf(0x10, {1, 2, 3}), "", 0x61, "A:4/0/1 B:5/1/2 C:6/2/3", {unusable, trying}},
        {Ldf(0x6E, {30, 20, 10}), "", 0x6E, "A:30/0/1 B:20/1/2 C:10/2/3"},
        {Ldf(0x62, {1, 2, 3}, "A; B;"),
         "",
         0x62,
         "none",
         {outside, unusable, trying, Warning(kFrameNotConfigurable, "C"), Warning(kNoConfigurableFrames),
          Error(kNoFrameIds)}},
        {Ldf(0x6E, {1, 2, 3}, ""), "", 0x6E, "none", {Warning(kNoConfigurableFrames), Error(kNoFrameIds)}},
        {Ldf(0x62, {9, 8, 10}), "", 0x62, "none", {Warning(kConfigurableOrderDiffers), Error(kNoFrameIds)}},
    });
}

TEST_F(J2602FrameIds, AreConsecutiveForAnNcfAlone) {
    const std::string secondNode = "node T { general { } }";
    // DNN 13 has room for the four IDs 52 to 55, so a fifth frame is refused. With 0x6F the frame
    // IDs equal the message IDs. An NCF with two nodes is reported as an error, but a usable LDF
    // still gives a plan.
    Check({
        {"", Ncf("BACD"), 0x6D, "B:52/0/11 A:53/1/12 C:54/2/13 D:55/3/14"},
        {"", Ncf("BACDE"), 0x6D, "none", {Error(kTooManyFramesForDNN, 13, 52, 55, 5)}},
        {"", Ncf("AB"), 0x6F, "A:11/0/11 B:12/1/12"},
        {"", Ncf("AB", secondNode), 0x60, "none", {Error(kNcfHasSeveralNodes), Error(kNoFrameIds)}},
        {Ldf(0x60, {0, 1, 2}), Ncf("AB", secondNode), 0x60, "A:0/0/0 B:1/1/1 C:2/2/2", {Error(kNcfHasSeveralNodes)}},
    });
}

TEST_F(J2602FrameIds, TakeTheOrderOfTheNcfWhereTheLdfFails) {
    const std::string outside = Warning(kFrameIdOutsideWindow, 1, 2, 8, 55);
    // The first row takes order and message IDs from the NCF and assigns IDs from 8; the window
    // warning comes twice, once for each attempt. In the second, D is unknown to the LDF and is
    // left out, but its place still counts, so B has position 3. In the last neither source gives
    // usable IDs: the plan is fixed and has 255 for each frame.
    Check({
        {Ldf(0x62, {1, 2, 3}),
         Ncf("CAB"),
         0x62,
         "C:8/0/11 A:9/1/12 B:10/2/13",
         {outside, Warning(kLdfFrameIdsUnusable), Warning(kTryingNcfFrames), outside, Warning(kAssigningFrameIds)}},
        {Ldf(0x6E, {1, 2, 3}), Ncf("CADB"), 0x6E, "C:3/0/11 A:1/1/12 B:2/3/14", {Error(kFrameCountsDiffer)}},
        {Ldf(0x6E, {1, 2, 3}), Ncf("CA"), 0x6E, "A:1/0/1 B:2/1/2 C:3/2/3", {Warning(kNcfFramesUnmatched)}},
        {Ldf(0x62, {9, 8, 10}),
         Ncf("BA"),
         0x62,
         "fixed B:255/0/11 A:255/1/12",
         {Warning(kConfigurableOrderDiffers), Warning(kNoDNNReselection)}},
    });
}

}  // namespace
