/*
 * Runs the generator through the LIN callbacks and reads the written module back as plain text.
 * The Choose methods end in Start, which sets up a new specification; Generate writes the module
 * to mFile; the reading methods parse that file anew at each call and so show the latest one.
 * ReadElements does the parsing line by line and relies on the writer's layout, with one start tag
 * to a line and a variable's value on the line after it.
 */
#include "GeneratorFixture.h"

#include <algorithm>
#include <sstream>

#include <boost/algorithm/string/replace.hpp>
#include <fmt/format.h>

#include "host/base/LINCallbacks.h"
#include "host/base/Text.h"
#include "host/setup/Networks.h"
#include "support/Files.h"
#include "support/Process.h"

using namespace SlaveConformanceTester;

namespace {

/// The attribute values of each such element, followed by the text of its next line.
std::vector<std::vector<std::string>> ReadElements(const std::string& module, std::string_view start) {
    std::vector<std::vector<std::string>> elements;
    const std::vector<std::string> lines = Lines(module);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (Trim(lines[n]).starts_with(start)) {
            std::vector<std::string>& fields = elements.emplace_back();
            std::istringstream tag(lines[n]);
            // The first getline skips to an opening quote, the second keeps what stands before the
            // closing one: name="V" type="int" gives "V" and "int". After the last attribute only
            // ">" is left, the second call fails and the loop ends. Entities remain as written.
            for (std::string field; std::getline(tag, field, '"') && std::getline(tag, field, '"');) {
                fields.push_back(field);
            }
            // The line after the tag is consumed here, so it is never itself examined as a start.
            // At the end of the module the field is empty, which keeps back() usable.
            ++n;
            fields.emplace_back(n < lines.size() ? Trim(lines[n]) : std::string_view());
        }
    }
    return elements;
}

}  // namespace

std::string KGeneratorFixture::Example(std::string_view name, const KEdits& edits) {
    std::string text = Contents(SourceFile("examples/" + std::string(name)));
    for (const auto& [before, after] : edits) {
        // Without this check an edit that no longer matches the example would leave the file
        // unedited and the test might pass for the wrong reason. The edits run in order, so a
        // later one sees the result of an earlier one.
        EXPECT_NE(text.find(before), std::string::npos) << before;
        boost::replace_all(text, before, after);
    }
    return text;
}

// Replaces the specification as a whole. Settings made before are lost, and references from Slave
// or UseReset must be fetched again.
void KGeneratorFixture::Start(const TarnLib::ILINSlaveNode* pNode, KChannel channel) {
    mpSpecification = TQModules::GetLINCallbacks()->CreateTestSpecification();
    mpSpecification->SetIUTSettings(IIUTSettings::CreateIUTSettings(pNode, ProvideLinBus(channel)));
    Files().SetTestModuleFileName(KBasedFileName(mFile));
    Files().SetServicesFileName(KBasedFileName(SourceFile("share/LinCTServices.ini")));
    Files().SetMessagePrefix("CT");
}

void KGeneratorFixture::Choose(const TarnLib::ILINBus& bus, std::string_view node, KChannel channel) {
    Start(bus.GetSlaveNodes().Find(node), channel);
}

void KGeneratorFixture::ChooseFromNcf(std::string_view ncfText, std::string_view node) {
    const KBasedFileName file(mFolder.Write("Node.ncf", ncfText));
    const auto pNcf = CreateNodeCapabilityFileDatabaseAccessor(file);
    // A failed assertion leaves this method only; the calling test goes on.
    ASSERT_NE(pNcf->GetLINBus(), nullptr) << testing::PrintToString(Complaints());
    Choose(*pNcf->GetLINBus(), node);
    // Has to come after Choose, which creates the settings that take the name.
    Slave().SetNodeCapabilityFileName(file);
}

bool KGeneratorFixture::Generate() {
    // Cleared first, so that Complaints and the expected texts cover this run alone.
    mOutput.Clear();
    if (!TQModules::GetLINCallbacks()->GenerateXMLControlFile(mpSpecification)) {
        return false;
    }
    // Without a schema xmllint checks that the module is well-formed, no more. A fault fails the
    // test, but the result is still true because the generator did report success.
    const KProcessResult check = RunProcess({"xmllint", "--noout", mFile.ToStdString()});
    EXPECT_EQ(check.mStatus, 0) << check.mErrors;
    return true;
}

void KGeneratorFixture::ExpectRefusal(const std::string& error) {
    // A module from an earlier generation is kept. Only if there is none is a text written, so
    // that the comparison below has something to lose.
    if (KGetFileAttributes(mFile) == kInvalidFileAttributes) {
        mFolder.Write(mFile.GetFileName(), "an earlier module");
    }
    const std::string earlier = Module();
    const KLines files = mFolder.List();
    EXPECT_FALSE(Generate());
    EXPECT_THAT(mOutput.Texts(KSeverity::kError), testing::ElementsAre(error));
    EXPECT_THAT(mOutput.Texts(KSeverity::kInformation), testing::IsEmpty());
    EXPECT_EQ(Module(), earlier);
    // Also catches an extra file that a refused generation leaves beside the module.
    EXPECT_EQ(mFolder.List(), files);
}

std::string KGeneratorFixture::Variables(std::string_view first, std::string_view last) const {
    std::string text;
    for (const KLines& fields : ReadElements(Module(), "<sysvardef ")) {
        // The text doubles as the mark that `first` has been met: once it isn't empty, each
        // further variable is added, up to and including `last`. If `first` isn't in the module,
        // the result is empty.
        if (fields[0] == first || !text.empty()) {
            text += fmt::format("\n{} {} {} {}", fields[0], fields[1], fields[2], fields.back());
        }
        if (fields[0] == last) {
            break;
        }
    }
    return text;
}

std::string KGeneratorFixture::Values(const KLines& names) const {
    const std::vector<KLines> variables = ReadElements(Module(), "<sysvardef ");
    KLines values;
    for (const std::string& name : names) {
        const auto found = std::ranges::find_if(variables, [&](const KLines& fields) { return fields[0] == name; });
        // The last field is the value from the line below the tag, not the default, which is an
        // attribute.
        values.push_back(found != variables.end() ? found->back() : "-");
    }
    return fmt::to_string(fmt::join(values, " "));
}

std::string KGeneratorFixture::Frame(const std::string& prefix) const {
    return Values({prefix + "ID", prefix + "Length", prefix + "ConfigPos", prefix + "MsgID"});
}

std::string KGeneratorFixture::Entries(bool isSelected) {
    const std::vector<KLines> cases = ReadElements(Module(), "<tasltestcase ");
    KLines idents;
    for (const KTestCaseSelection& entry : *Files().GetTestCaseSelections()) {
        // Entries are keyed by the title, the first attribute of a case; the ident is the second.
        // An entry without a matching case shows up under its title, so a leftover can't go
        // unnoticed.
        const auto found = std::ranges::find_if(cases, [&](const KLines& fields) { return fields[0] == entry.first; });
        if (entry.second == isSelected) {
            idents.push_back(found != cases.end() ? (*found)[1] : entry.first);
        }
    }
    return fmt::to_string(fmt::join(idents, " "));
}

KGeneratorFixture::KLines KGeneratorFixture::Complaints() const {
    KLines texts;
    for (const KOutputLine& line : mOutput.Lines()) {
        if (line.mSeverity != KSeverity::kInformation) {
            texts.push_back(line.mText);
        }
    }
    return texts;
}
