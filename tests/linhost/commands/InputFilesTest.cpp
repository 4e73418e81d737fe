/*
 * Checks how the commands treat the files they read: an output that leads to an input is refused,
 * an input reads alike from a file or a pipe, and an endless one is refused by name. The fixture
 * puts copies of the inputs in a folder and remembers their bytes in mInputs. The tables of cases
 * use short file names; Words() turns these into quoted paths, RunInShell() adds redirections and
 * runs the line, and the first two tests then compare the folder with mInputs and with its earlier
 * list of names.
 */
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <regex>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "host/base/BasedFileName.h"
#include "host/setup/ConfigurationFile.h"
#include "host/setup/LinConfTestNode.h"
#include "host/setup/Setup.h"
#include "lin/tester/settings/ITestSpecification.h"
#include "support/NetworkFixture.h"
#include "support/Process.h"

namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// A word for the shell, taken as it stands.
std::string Quote(std::string_view word) {
    // Nothing is special to the shell between single quotes except the quote itself. It is
    // therefore written as: close, escaped quote, open again. The word it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char character : word) {
        quoted += character == '\'' ? std::string(R"('\'')") : std::string(1, character);
    }
    return quoted + "'";
}

/// Runs the launcher through the shell. Each word is quoted but those given as they stand; a launcher that waits for
/// ever on an input is ended.
KProcessResult RunInShell(const std::vector<std::string>& words, const std::string& before = {}) {
    // `before` stands ahead of the timeout, so it can be a redirection, which the shell accepts
    // before a command's name, or a whole command that ends in "&&". When the 60 seconds run out,
    // timeout gives the status 124, which none of the tests here expects.
    std::string script = before + " timeout 60 " + Quote(BuiltFile("bin/linhost").ToStdString());
    for (const std::string& word : words) {
        script += ' ' + word;
    }
    // Needs bash itself: a plain sh need not know the "<(...)" that one of the tests uses.
    return RunProcess({"bash", "-c", script});
}

/// A folder with a copy of every kind of input that a command reads.
class InputFiles : public KNetworkFixture {
protected:
    InputFiles() {
        for (const auto& [name, source] :
             std::map<std::string, std::string>{{"door.ldf", "examples/door.ldf"},
                                                {"seat.ldf", "examples/seat.ldf"},
                                                {"door.log", "examples/door.log"},
                                                {"window.ncf", "examples/window.ncf"},
                                                {"services.ini", "share/LinCTServices.ini"},
                                                {"linhost.ini", "share/linhost.ini"}}) {
            // Read back from the copy, so that later comparisons are with what is really in the
            // folder.
            mInputs[name] = Contents(mFolder.Write(name, Contents(SourceFile(source))));
        }
    }

    std::string File(std::string_view name) const { return mFolder.File(name).ToStdString(); }

    /// The words with the path of mFolder's file in place of each input's name and of "m.xml" and "out.log", the ones
    /// that are written, and `output` in place of "OUT".
    std::vector<std::string> Words(const std::vector<std::string>& words, const std::string& output) const {
        std::vector<std::string> quoted;
        for (const std::string& word : words) {
            // A channel before "=" has to survive the replacement. For "2=door.ldf" the "=" is at
            // 1, so the prefix is 2 characters long and the name is "door.ldf"; the result is "2="
            // and the full path, quoted as one word. Without "=" the prefix is empty.
            const auto prefix = word.find('=') == std::string::npos ? 0 : word.find('=') + 1;
            const std::string name = word.substr(prefix);
            // Options, node names and "-" are no files and keep their text, but they are quoted as
            // well. A caller that wants an unquoted word has to add or replace it afterwards.
            const bool isFile = mInputs.contains(name) || name == "m.xml" || name == "out.log";
            quoted.push_back(Quote(word.substr(0, prefix) + (name == "OUT" ? output : isFile ? File(name) : name)));
        }
        return quoted;
    }

    // Bytes by file name. The keys also tell Words() which names are files, so a test that adds an
    // entry can use its name in the table of cases.
    std::map<std::string, std::string> mInputs;
};

TEST_F(InputFiles, NoCommandWritesOverAFileThatItReads) {
    // The commands take their output from -o here. A case that leaves out the last member gets a
    // null pointer, which means that standard input is not redirected.
    const struct {
        const char* mpInput;  ///< The file that the output leads to.
        std::vector<std::string> mWords;
        const char* mpStandardInput = nullptr;
    } cases[] = {
        {"door.log", {"convert", "door.log", "-o", "OUT"}},
        {"door.ldf", {"convert", "door.log", "--ldf", "door.ldf", "-o", "OUT"}},
        {"linhost.ini", {"convert", "door.log", "--ini", "linhost.ini", "-o", "OUT"}},
        {"door.ldf", {"convert", "-", "--ldf", "door.ldf", "-o", "OUT"}, "door.log"},
        {"door.log", {"convert", "-", "-o", "OUT"}, "door.log"},
        {"door.ldf", {"simulate", "--ldf", "seat.ldf", "--ldf", "2=door.ldf", "--seconds", "1", "-o", "OUT"}},
        {"linhost.ini", {"simulate", "--ldf", "door.ldf", "--ini", "linhost.ini", "--seconds", "1", "-o", "OUT"}},
        {"door.ldf", {"generate", "--ldf", "door.ldf", "--node", "Window", "-o", "OUT"}},
        {"window.ncf", {"generate", "--ldf", "door.ldf", "--node", "Window", "--ncf", "window.ncf", "-o", "OUT"}},
        {"services.ini",
         {"generate", "--ldf", "door.ldf", "--node", "Window", "--services", "services.ini", "-o", "OUT"}},
        {"linhost.ini", {"generate", "--ldf", "door.ldf", "--node", "Window", "--ini", "linhost.ini", "-o", "OUT"}},
    };
    for (const auto& [pInput, words, pStandardInput] : cases) {
        const std::string input = File(pInput);
        // Standard input is named as the messages of the log name it.
        const bool isStandardInput = pStandardInput != nullptr && std::string_view(pStandardInput) == pInput;
        // The message names the output as it was given and the input by its own name, so with a
        // link the two differ.
        const std::string refusal =
            ": the output may not be one of the inputs (" + (isStandardInput ? "<stdin>" : input) + ")\n";
        const std::string redirection = pStandardInput == nullptr ? "" : "<" + Quote(File(pStandardInput));

        // Comparing the paths as text would catch only the first way, and following symbolic links
        // would still miss the third: a hard link is a second name of the same file, with nothing
        // to follow.
        for (const std::string way : {"directly", "symbolic link", "hard link"}) {
            SCOPED_TRACE(fmt::format("{}, {}: {}", pInput, way, fmt::join(words, " ")));
            // Taken before the link is made; the link is added to the list by hand below.
            std::vector<std::string> names = mFolder.List();
            std::string output = input;
            if (way != "directly") {
                output = File("link");
                way == "symbolic link" ? fs::create_symlink(input, output) : fs::create_hard_link(input, output);
                // The folder's list is compared in order, so the new name goes to its sorted
                // place: after "linhost.ini" and before "seat.ldf".
                names.insert(std::ranges::upper_bound(names, "link"), "link");
            }

            const KProcessResult result = RunInShell(Words(words, output), redirection);
            EXPECT_EQ(result.mStatus, 1);
            EXPECT_THAT(result.mErrors, HasSubstr(output + refusal));
            // All inputs are compared, not just the one that the output leads to, since a command
            // may read several.
            for (const auto& [name, bytes] : mInputs) {
                EXPECT_EQ(Contents(mFolder.File(name)), bytes) << name;
            }
            // A refused command must not leave a new file behind either, such as one begun before
            // the check.
            EXPECT_THAT(mFolder.List(), ElementsAreArray(names));
            // Removes the link and not its target, so the input is there for the next way. After
            // "directly" there is no link, and remove() then just returns false.
            fs::remove(File("link"));
        }
    }
}

// The shell opens standard output on the input before the command starts; appended to a log that is being read, the
// results would be read again without end, so a limit on the file's size ends the run where the check is missing.
TEST_F(InputFiles, NoCommandAppendsItsResultsToAFileThatItReads) {
    // In the last case the module goes to a file of its own, but the command's report goes to
    // standard output, so that has to be checked too.
    const struct {
        const char* mpInput;  ///< The file that standard output is appended to.
        std::vector<std::string> mWords;
    } cases[] = {
        {"door.log", {"trace", "door.log", "--ldf", "door.ldf"}},
        {"door.log", {"stats", "door.log"}},
        {"door.log", {"convert", "door.log", "-o", "-"}},
        {"door.ldf", {"convert", "door.log", "--ldf", "door.ldf", "-o", "-"}},
        {"linhost.ini", {"simulate", "--ldf", "door.ldf", "--ini", "linhost.ini", "--seconds", "1", "-o", "-"}},
        {"door.ldf", {"generate", "--ldf", "door.ldf", "--node", "Window", "-o", "m.xml"}},
    };
    for (const auto& [pInput, words] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(words, " ")));
        const std::vector<std::string> names = mFolder.List();
        std::vector<std::string> shellWords = Words(words, "");
        // Added after Words() has done its quoting: the shell must see ">>" as an operator, with
        // only the path in quotes.
        shellWords.push_back(">>" + Quote(File(pInput)));
        // The limit holds for the shell and what it starts. Bash counts it in units of 1024 bytes,
        // so 4096 allows files of 4 MiB.
        const KProcessResult result = RunInShell(shellWords, "ulimit -f 4096 &&");
        EXPECT_EQ(result.mStatus, 1);
        EXPECT_THAT(result.mErrors,
                    HasSubstr("standard output: the output may not be one of the inputs (" + File(pInput) + ")\n"));
        for (const auto& [name, bytes] : mInputs) {
            EXPECT_EQ(Contents(mFolder.File(name)), bytes) << name;
        }
        // For generate this also shows that m.xml was not made before the refusal.
        EXPECT_EQ(mFolder.List(), names);
    }
}

TEST_F(InputFiles, EachInputIsReadAlikeFromAFileAFifoAndAProcessSubstitution) {
    LoadExample("door.ldf");
    // The stored configuration needs a tester with settings and a module name, or generate
    // --config would have nothing to write. All of it must be in place before the save below.
    auto& tester = KSetup::Instance().Insert(std::make_unique<KLinConfTestNode>("Lifter"), &SetupBus());
    tester.GetTestSpecification()->SetIUTSettings(
        SlaveConformanceTester::IIUTSettings::CreateDefaultIUTSettings(&SetupBus()));
    tester.GetTestSpecification()->GetTestModuleSettings()->SetTestModuleFileName(
        KBasedFileName(mFolder.File("stored.xml")));
    SaveConfiguration(mFolder.File("door.cfg"));
    // Empty text marks a file that is already in the folder: door.cfg was saved just above and is
    // only read into mInputs, while the two others are written first.
    for (const auto& [name, bytes] : {std::pair{"off.ini", "[Debug]\nDisableLINNetworkMonitorStatistics=1\n"},
                                      {"own.ini", "[General]\nNeutral_MasterRequest_NAD=201\n"},
                                      {"door.cfg", ""}}) {
        mInputs[name] = *bytes != '\0' ? Contents(mFolder.Write(name, bytes)) : Contents(mFolder.File(name));
    }

    const struct {
        const char* mpInput;
        std::vector<std::string> mWords;  ///< "IN" is the input.
        const char* mpOutput = nullptr;   ///< A file that the command writes.
        bool mIsNamedInOutput = false;    ///< The output names a database after its file.
    } cases[] = {
        {"door.ldf", {"convert", "door.log", "--ldf", "IN", "--symbolic", "-o", "-"}},
        {"off.ini", {"stats", "door.log", "--ini", "IN"}},
        {"window.ncf",
         {"generate", "--ldf", "door.ldf", "--node", "Window", "--ncf", "IN", "-o", "m.xml"},
         "m.xml",
         true},
        {"own.ini", {"generate", "--ldf", "door.ldf", "--node", "Window", "--services", "IN", "-o", "m.xml"}, "m.xml"},
        {"door.cfg", {"generate", "--config", "IN"}, "stored.xml"},
        {"door.log", {"stats", "IN"}},
    };
    for (const auto& [pInput, words, pOutput, isNamedInOutput] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(words, " ")));
        const std::string input = File(pInput);
        // A second copy under another name, because the input's own place is taken by a FIFO later
        // and something has to feed it.
        const std::string source = mFolder.Write("source", mInputs.at(pInput)).ToStdString();
        // Runs the case with `word` in place of "IN" and gives the result together with the text
        // of the file written, or an empty text if the case writes none.
        const auto run = [&](const std::string& word, const std::string& before = {}) {
            std::vector<std::string> quoted = Words(words, "");
            // Words() has quoted "IN" by now, so the quoted form is what must be searched for.
            // `word` goes in as it stands, which keeps "<(...)" open to the shell.
            std::ranges::replace(quoted, Quote("IN"), word);
            KProcessResult result = RunInShell(quoted, before);
            std::string written = pOutput != nullptr ? Contents(mFolder.File(pOutput)) : "";
            // Without this, a run that writes nothing could pass on the file of the run before.
            // "none" names no file, so removing it does nothing.
            fs::remove(mFolder.File(pOutput != nullptr ? pOutput : "none").Native());
            return std::pair(result, written);
        };

        // The run on the plain file sets the standard for the other two, so it must itself
        // succeed.
        const auto [plain, plainOutput] = run(Quote(input));
        EXPECT_EQ(plain.mStatus, 0) << plain.mErrors;
        // A FIFO in the file's place, which only one open can read.
        fs::remove(input);
        // Opening a FIFO for writing waits until a reader opens it. So cat runs in the background;
        // in the foreground the shell would never get as far as the command.
        const auto [fifo, fifoOutput] = run(
            Quote(input), "mkfifo " + Quote(input) + " && { cat " + Quote(source) + " >" + Quote(input) + " & } &&");
        // The FIFO has to go before the input is written back: opening it for writing, with no
        // reader left, would wait without end.
        fs::remove(input);
        mFolder.Write(pInput, mInputs.at(pInput));
        EXPECT_THAT(fifo, testing::FieldsAre(plain.mStatus, plain.mOutput, plain.mErrors));
        EXPECT_EQ(fifoOutput, plainOutput);

        // A configuration's relative names lead from its folder; a process substitution's has none of ours.
        if (std::string_view(pInput) != "door.cfg") {
            auto [substituted, substitutedOutput] = run("<(cat " + Quote(source) + ")");
            for (std::string* pText : {&substituted.mOutput, &substituted.mErrors}) {
                *pText = std::regex_replace(*pText, std::regex("/dev/fd/[0-9]+"), input);
            }
            EXPECT_THAT(substituted, testing::FieldsAre(plain.mStatus, plain.mOutput, plain.mErrors));
            // A module that names the database after its file holds a part of the /dev/fd name, so
            // it rightly differs from the plain one.
            if (!isNamedInOutput) {
                EXPECT_EQ(substitutedOutput, plainOutput);
            }
        }
    }
}

TEST_F(InputFiles, AnInputTooLargeToHoldIsRefusedByItsName) {
    // /dev/zero never comes to an end, so a reader that takes in everything before it looks at the
    // size would not finish.
    const struct {
        std::vector<std::string> mWords;
    } cases[] = {
        {{"convert", "door.log", "--ldf", "/dev/zero", "-o", "out.log"}},
        {{"stats", "door.log", "--ini", "/dev/zero"}},
        {{"generate", "--ldf", "door.ldf", "--node", "Window", "--ncf", "/dev/zero", "-o", "m.xml"}},
        {{"generate", "--ldf", "door.ldf", "--node", "Window", "--services", "/dev/zero", "-o", "m.xml"}},
        {{"generate", "--config", "/dev/zero"}},
        {{"master", "--config", "/dev/zero"}},
        {{"tester", "--config", "/dev/zero"}},
    };
    const std::vector<std::string> names = mFolder.List();
    for (const auto& [words] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(words, " ")));
        std::vector<std::string> arguments = Words(words, "");
        // RunLinhost() takes plain words, so the quotes that Words() added come off again: one
        // character at each end. This suffices because no word here has a quote inside it.
        for (std::string& word : arguments) {
            word = word.substr(1, word.size() - 2);
        }
        const KProcessResult result = RunLinhost(arguments);
        EXPECT_EQ(result.mStatus, 1);
        EXPECT_THAT(result.mErrors, HasSubstr("/dev/zero: File too large\n"));
        // The refusal must come before an output file such as m.xml or out.log is made.
        EXPECT_EQ(mFolder.List(), names);
    }
}

}  // namespace
