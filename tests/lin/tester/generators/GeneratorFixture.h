#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "host/base/texts/GeneratorTexts.h"
#include "lin/tester/settings/IProtocolIUTSettings.h"
#include "lin/tester/settings/ITestSpecification.h"
#include "support/NetworkFixture.h"

/// Generates modules into mFolder, with the shipped services file and the message prefix "CT".
class KGeneratorFixture : public KNetworkFixture {
protected:
    using KEdits = std::vector<std::pair<std::string, std::string>>;
    using KLines = std::vector<std::string>;

    using KNetworkFixture::KNetworkFixture;

    /// The text of an example file, with each text of `edits` replaced wherever it stands.
    static std::string Example(std::string_view name, const KEdits& edits = {});

    /// Starts a new specification for a slave of the network.
    void Choose(const TarnLib::ILINBus& bus, std::string_view node, KChannel channel = 1);

    /// The same for a slave of a node capability file, on channel 1.
    void ChooseFromNcf(std::string_view ncfText, std::string_view node);

    template <typename T = SlaveConformanceTester::IIUTSettings>
    T& Slave() {
        return dynamic_cast<T&>(*mpSpecification->GetIUTSettings());
    }

    template <typename T = SlaveConformanceTester::IIUTInitializationSettings>
    T& UseReset(SlaveConformanceTester::KIUTResetType type) {
        mpSpecification->SetIUTInitializationSettings(SlaveConformanceTester::IIUTInitializationSettings::Create(type));
        return dynamic_cast<T&>(*mpSpecification->GetIUTInitializationSettings());
    }

    SlaveConformanceTester::ITestModuleSettings& Files() { return *mpSpecification->GetTestModuleSettings(); }

    /// Forgets the earlier messages. A module that is written has to satisfy xmllint.
    bool Generate();

    /// Generation has to give just this error, and to leave the folder and an earlier module as they are.
    void ExpectRefusal(const std::string& error);

    std::string Module() const { return Contents(mFile); }

    /// A line "name type default value" for each variable from `first` to `last`, or to the end.
    std::string Variables(std::string_view first = "LINChannel", std::string_view last = {}) const;

    /// The values of those variables, with blanks between them; "-" for one that isn't there.
    std::string Values(const KLines& names) const;

    /// ID, length, position and message ID, as in Values.
    std::string Frame(const std::string& prefix) const;

    /// The idents of the cases that have an entry with that flag, in the order of the entries.
    std::string Entries(bool isSelected = false);

    /// The warnings and errors of the last generation.
    KLines Complaints() const;

    template <typename... Arguments>
    static std::string Error(KTextId id, const Arguments&... arguments) {
        return "CT: " + KResStr(id).Format(arguments...) + ". " + KResStr(NGeneratorText::kErrorSuffix);
    }

    NPathUtils::KPath mFile = mFolder.File("module.xml");
    boost::shared_ptr<SlaveConformanceTester::ITestSpecification> mpSpecification;

private:
    void Start(const TarnLib::ILINSlaveNode* pNode, KChannel channel);
};
