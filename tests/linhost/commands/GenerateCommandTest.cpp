/*
 * Runs the generate command with different inputs and checks its exit status, its two output
 * streams and the module it leaves behind. The fixture fixes the output path, so that Generate()
 * and Contents(mModule) speak of the same file. Some tests name an LDF on the command line; others
 * build a setup in the test itself, save it and pass the saved file with --config. That second way
 * has an order: load the network, insert the tester, give it its settings, then save, because the
 * command learns of the setup through the file.
 */
#include "host/base/texts/GeneratorTexts.h"
#include "host/setup/ConfigurationFile.h"
#include "host/setup/LinConfTestNode.h"
#include "host/setup/Setup.h"
#include "lin/tester/settings/ITestSpecification.h"
#include "support/NetworkFixture.h"
#include "support/Process.h"

namespace {

using namespace SlaveConformanceTester;
using testing::HasSubstr;

std::string Example(const std::string& name) {
    return SourceFile("examples/" + name).ToStdString();
}

class GenerateCommand : public KNetworkFixture {
protected:
    // The options are taken by value, so the common words can be put in front of them. A test that
    // needs another output path, or --config in place of -o, calls RunLinhost() itself.
    KProcessResult Generate(std::vector<std::string> options) const {
        options.insert(options.begin(), {"generate", "-o", mModule.ToStdString()});
        return RunLinhost(options);
    }

    // The setup owns the new tester; the caller gets a reference to its specification. Only the
    // module's file name is set here. A tester whose caller adds no IUT settings stays unfinished,
    // and one test below relies on that.
    ITestSpecification& AddTester(const std::string& name, const std::string& file) {
        auto& tester = KSetup::Instance().Insert(std::make_unique<KLinConfTestNode>(name), &SetupBus());
        tester.GetTestSpecification()->GetTestModuleSettings()->SetTestModuleFileName(
            KBasedFileName(mFolder.File(file)));
        return *tester.GetTestSpecification();
    }

    // Needs mFolder, which is ready by now because it belongs to the base class. This is only a
    // path: no file exists there until a test or the command writes one.
    const NPathUtils::KPath mModule = mFolder.File("module.xml");
};

TEST_F(GenerateCommand, SaysWhatItWrote) {
    // The "4=" puts door.ldf on channel 4. Mirror is one of that file's slaves, so the report must
    // say channel 4 although wiper.ldf comes first.
    const KProcessResult result =
        Generate({"--ldf", Example("wiper.ldf"), "--ldf", "4=" + Example("door.ldf"), "--node", "Mirror"});
    EXPECT_EQ(result.mStatus, 0);
    // The whole text is compared, so the line breaks and indents inside the raw string count,
    // including the line break before its closing bracket. The number in "can't run 4 of them"
    // must agree with the four names listed below it.
    EXPECT_EQ(result.mOutput, "Wrote " + mModule.ToStdString() + R"(
  Slave: Mirror on channel 4, protocol 2.1
  Tests: LIN 2.1, 12 groups, 127 cases
  This slave can't run 4 of them:
    Event Triggered Frame
    Event Triggered Frame with collision resolving
    Event Triggered Frame with errors in collision resolving
    Error in Transmitted Frame with Collision
)");
    // Error output is not kept for failures: a run with status 0 writes this notice there. Its
    // text comes from the resource, so a new wording there needs no change here.
    EXPECT_EQ(result.mErrors, "generate: " + KResStr(NGeneratorText::kGenerated).Format(4, "Mirror") + "\n");
    EXPECT_EQ(RunProcess({"xmllint", "--noout", mModule.ToStdString()}).mStatus, 0);
}

TEST_F(GenerateCommand, TakesAnNcfTheIsoTestsAndOtherServices) {
    // The file sets a single value. The run must succeed with it, call the file incomplete, and
    // still carry the 201 into the module.
    const auto services = mFolder.Write("own.ini", "[General]\nNeutral_MasterRequest_NAD=201\n");
    const KProcessResult result = Generate({"--ldf", Example("door.ldf"), "--node", "Window", "--iso17987", "--ncf",
                                            Example("window.ncf"), "--services", services.ToStdString()});
    EXPECT_EQ(result.mStatus, 0);
    EXPECT_THAT(result.mOutput, HasSubstr("ISO 17987, 13 groups, 130 cases"));
    EXPECT_THAT(result.mOutput, HasSubstr("own.ini is incomplete"));
    // The leading space and the line end pin down the whole last word of a line: " 201\r\n" does
    // not match a line that ends in 1201. They also show that the module has CRLF line ends.
    EXPECT_THAT(Contents(mModule), testing::AllOf(HasSubstr(" window\r\n"), HasSubstr(" 201\r\n")));
}

TEST_F(GenerateCommand, AFailureSaysWhyAndKeepsTheEarlierModule) {
    const std::string door = Example("door.ldf");
    const std::string bare = mFolder.Write("bare.ldf", MinimalLdf()).ToStdString();
    const std::string oem =
        mFolder
            .Write("oem.ldf",
                   MinimalLdf() + R"(Node_attributes { Slave { LIN_protocol = "OEM Variant"; configured_NAD = 1; } })")
            .ToStdString();
    // Written once, before the loop. A case that empties or replaces the module fails its own
    // check and those of the cases after it.
    mFolder.Write("module.xml", "earlier");
    // Status 1 stands for inputs that can't be served, status 2 for a missing option. With --ncf
    // the slaves offered are those of the NCF: door.ldf has Mirror, yet the second case lists
    // Window alone. The list's type is spelled out because nested braces give the compiler nothing
    // to deduce it from.
    for (const auto& [options, status, message] :
         std::initializer_list<std::tuple<std::vector<std::string>, int, std::string>>{
             {{"--ldf", door, "--node", "DoorEcu"}, 1, "Its slaves are: Window, Mirror, Switches\n"},
             {{"--ldf", door, "--node", "Mirror", "--ncf", Example("window.ncf")}, 1, "Its slaves are: Window\n"},
             {{"--ldf", bare, "--node", "Slave"}, 1, KResStr(NGeneratorText::kNoResponseErrorSignal)},
             {{"--ldf", oem, "--node", "Slave"}, 1, "no tests for the protocol \"OEM Variant\""},
             {{"--ldf", Example("wiper.ldf"), "--node", "Wiper", "--iso17987"}, 1, "has the protocol 1.3"},
             {{"--ldf", door}, 2, "--node"},
             {{"--node", "Window"}, 2, "--ldf"},
         }) {
        SCOPED_TRACE(message);
        const KProcessResult result = Generate(options);
        EXPECT_EQ(result.mStatus, status);
        EXPECT_THAT(result.mErrors, HasSubstr(message));
        EXPECT_EQ(result.mOutput, "");
        EXPECT_EQ(Contents(mModule), "earlier");
    }
}

// The reader's reason, or that the file is an LDF, stands alone, without the advice that the module gives its window.
TEST_F(GenerateCommand, AnNcfThatCantBeTakenIsNamedWithTheReason) {
    const std::string door = Example("door.ldf");
    // File() only forms a path, so this NCF does not exist, while the next one exists and is
    // empty.
    const std::string none = mFolder.File("none.ncf").ToStdString();
    const std::string empty = mFolder.Write("empty.ncf", "").ToStdString();
    // The first element names std::pair and so fixes the type; the bare braces after it are
    // converted to that type.
    for (const auto& [ncf, reason] :
         {std::pair{none, none + ": No such file or directory"},
          {empty, empty + ":1: the file must begin with 'LIN_description_file;' or 'node_capability_file;'"},
          {door, door + ": a LIN description file, not a node capability file"}}) {
        // FieldsAre goes through the result in the order status, output, errors. The error text is
        // compared whole, so an added sentence would fail the test.
        EXPECT_THAT(Generate({"--ldf", door, "--node", "Window", "--ncf", ncf}),
                    testing::FieldsAre(1, "", reason + '\n'));
    }
}

// The file and the reason, without the advice that the module gives its settings window.
TEST_F(GenerateCommand, AModuleThatCantBeWrittenIsNamedWithTheReason) {
    // Writing a file inside it makes "folder" a directory, which can't be written as a module. The
    // folder "none" is never made.
    mFolder.Write("folder/inside", "");
    for (const auto& [output, reason] :
         {std::pair{"folder", "Is a directory"}, {"none/module.xml", "No such file or directory"}}) {
        const std::string file = mFolder.File(output).ToStdString();
        EXPECT_THAT(RunLinhost({"generate", "--ldf", Example("door.ldf"), "--node", "Window", "-o", file}),
                    testing::FieldsAre(1, "", file + ": " + reason + "\n"));
    }

    // The stored tester's module goes where the configuration says.
    LoadExample("door.ldf");
    // The default settings are drawn from the bus, so the network has to be loaded before this
    // line.
    AddTester("Lifter", "none/module.xml").SetIUTSettings(IIUTSettings::CreateDefaultIUTSettings(&SetupBus()));
    SaveConfiguration(mFolder.File("bench.cfg"));
    EXPECT_THAT(RunLinhost({"generate", "--config", mFolder.File("bench.cfg").ToStdString()}),
                testing::FieldsAre(
                    1, "", HasSubstr(mFolder.File("none/module.xml").ToStdString() + ": No such file or directory\n")));
}

TEST_F(GenerateCommand, NeverWritesOverItsOwnInput) {
    for (const auto& [option, example] : {std::pair{"--ldf", "examples/door.ldf"},
                                          {"--ncf", "examples/window.ncf"},
                                          {"--services", "share/LinCTServices.ini"}}) {
        SCOPED_TRACE(option);
        // The module starts as a copy of a valid input, so the refusal can't be due to unreadable
        // content. The same path is then passed both to -o and to the option under test. The "2="
        // keeps door.ldf apart from the second --ldf of the first case, which names no channel.
        const std::string text = Contents(SourceFile(example));
        mFolder.Write("module.xml", text);
        EXPECT_THAT(Generate({"--ldf", "2=" + Example("door.ldf"), "--node", "Window", option, mModule.ToStdString()}),
                    testing::FieldsAre(1, "", HasSubstr("may not be one of the inputs")));
        EXPECT_EQ(Contents(mModule), text);
    }

    // Nor over the configuration that holds the tester.
    const NPathUtils::KPath config = mFolder.File("bench.cfg");
    LoadExample("door.ldf");
    // The tester's module name is the configuration's own file, so here output and input meet
    // through a stored setting and not through -o.
    AddTester("Lifter", "bench.cfg").SetIUTSettings(IIUTSettings::CreateDefaultIUTSettings(&SetupBus()));
    SaveConfiguration(config);
    const std::string stored = Contents(config);
    EXPECT_THAT(RunLinhost({"generate", "--config", config.ToStdString()}),
                testing::FieldsAre(1, "",
                                   HasSubstr(config.ToStdString() + ": the output may not be one of the inputs (" +
                                             config.ToStdString() + ")\n")));
    EXPECT_EQ(Contents(config), stored);
}

TEST_F(GenerateCommand, ServesEveryTesterOfAConfigurationWithItsStoredSettings) {
    const NPathUtils::KPath file = mFolder.File("bench.cfg");
    // Saves anew before each run, so that changes made to the setup between two calls reach the
    // command.
    const auto generate = [&] {
        SaveConfiguration(file);
        return RunLinhost({"generate", "--config", file.ToStdString()});
    };
    LoadExample("door.ldf");
    EXPECT_THAT(generate(), testing::FieldsAre(1, "", HasSubstr("no conformance tester")));

    AddTester("Unfinished", "none.xml");
    ITestSpecification& specification = AddTester("Lifter", "module.xml");
    specification.SetIUTSettings(IIUTSettings::CreateDefaultIUTSettings(&SetupBus()));
    // Without wake up sequences the test "Send a Wake up signal" must head the list of those that
    // the slave can't run, which shows that the stored setting is used.
    specification.GetIUTSettings()->SetSendsWakeUpSequences(false);
    // One unfinished tester makes the status 1 but does not stop the others: Lifter's report goes
    // to the output, Unfinished's reason to the errors.
    EXPECT_THAT(generate(), testing::FieldsAre(1, HasSubstr("can't run 4 of them:\n    Send a Wake up signal\n"),
                                               HasSubstr("Unfinished: " + KResStr(NGeneratorText::kSlaveNotFound))));
    // The closing tag at the very end shows that the module was written to its end despite the
    // status 1.
    EXPECT_THAT(Contents(mModule), testing::EndsWith("</testmodule>\r\n"));
}

}  // namespace
