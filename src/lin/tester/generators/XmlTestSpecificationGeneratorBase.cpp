/*
 * Runs the generation of a test module in a fixed order: checks and preparation, header,
 * variables, test groups, completion, file. The steps share one writer and append to its text,
 * which goes to the file only after the last of them, so a step that fails ends the run before
 * anything is written. The IUT is described either by its NCF or by the LDF, and the constructor
 * settles which for the generator's whole life. Derived classes fill in the steps that depend on
 * the protocol.
 */
#include "lin/tester/generators/XmlTestSpecificationGeneratorBase.h"

#include "host/base/Check.h"
#include "host/base/ReplacingFile.h"

namespace SlaveConformanceTester {

// Members are initialized in the order of their declaration in the header, and most initializers
// here use earlier members. Moving mpIUTSettings, mpNcfAccessor or mLdfBus below mDBNode there
// would make the search for the node read members that aren't set yet.
KXmlTestSpecificationGeneratorBase::KXmlTestSpecificationGeneratorBase(ITestSpecification& specification)
    : mpIUTSettings(specification.GetIUTSettings()),
      mpTesterSettings(specification.GetTesterSettings()),
      mpInitializationSettings(specification.GetIUTInitializationSettings()),
      mpTestModuleSettings(specification.GetTestModuleSettings()),
      mpNcfAccessor(mpIUTSettings->IsNodeCapabilityFileUsed()
                        ? mpIUTSettings->CreateNodeCapabilityFileDatabaseAccessor()
                        : nullptr),
      mLdfBus(mpIUTSettings->GetLINBus()),
      mDBNode(FindSlaveNode(mpNcfAccessor != nullptr ? GetNcfDatabase() : mLdfBus, mpIUTSettings->GetSlaveNodeName())),
      mMessages(mpTestModuleSettings->GetMessagePrefix()),
      mWriter(mpIUTSettings->GetLINChannel()),
      mServicesFile(OpenServicesFile()) {}

// The node is checked first, so PrepareGeneration and the later steps may use mDBNode without a
// check.
bool KXmlTestSpecificationGeneratorBase::Generate() {
    if (!HOST_CHECK(mDBNode) || !PrepareGeneration()) {
        return false;
    }
    // Opened before the steps run, so a file that can't be opened is reported before any text is
    // built.
    KReplacingFile file(mpTestModuleSettings->GetTestModuleFileName().GetAbsoluteFileName());
    if (file.GetError()) {
        return mMessages.Error(NGeneratorText::kFileNotWritten);
    }
    mWriter.WriteTestModuleHeader(mpIUTSettings->GetProtocolVersionString());
    if (!WritePreparation()) {
        return false;
    }
    WriteTestGroups();
    mWriter.Open("completion");
    WriteTestModuleStopFunction();
    mWriter.Close("completion");
    mWriter.Close("testmodule");
    // Commit is tried only once the whole text has been written; a failure of either gives the
    // same message.
    if (!file.Write(mWriter.GetText()) || !file.Commit()) {
        return mMessages.Error(NGeneratorText::kFileNotWritten);
    }
    mMessages.NotifySuccess(mpIUTSettings->GetLINChannel(), mpIUTSettings->GetSlaveNodeName());
    return true;
}

// Gives each run a fresh start. An override that leaves this out would keep the writer of the run
// before.
bool KXmlTestSpecificationGeneratorBase::PrepareGeneration() {
    mpTestModuleSettings->SetServicesFileStatus(KServicesFileStatus::kComplete);
    mServicesFile = OpenServicesFile();
    // Replaces the text of an earlier run, as the module header has to come first.
    mWriter = KTestModuleWriter(mpIUTSettings->GetLINChannel());
    return true;
}

// After a failure the element stays open, which has no effect on the file, as Generate then drops
// the text.
bool KXmlTestSpecificationGeneratorBase::WritePreparation() {
    mWriter.Open("preparation");
    if (!WriteTesterVariables()) {
        return false;
    }
    WriteIUTVariables();
    if (!WriteInitializationVariables()) {
        return false;
    }
    WriteNodeAttributeVariables();
    // The frame variables come last and are skipped if the protocol's own variables fail.
    if (!WriteProtocolSpecificVariables() ||
        !(mpNcfAccessor != nullptr ? WriteFrameVariablesFromNcf() : WriteFrameVariablesFromLdf())) {
        return false;
    }
    WriteTestModuleStartFunction();
    mWriter.Close("preparation");
    return true;
}

void KXmlTestSpecificationGeneratorBase::WriteTestModuleStartFunction() {
    mWriter.WriteTestFunction(GetCatalogue().mStartFunction, "Perform test module initialization");
}

void KXmlTestSpecificationGeneratorBase::WriteTestGroups() {
    // Without this, selections from an earlier run would remain in the settings passed on below.
    mpTestModuleSettings->ClearTestCaseSelections();
    // The profile is computed only now, after the preparation, which for an IUT with an NCF also
    // reassigns the frame IDs.
    KCatalogueWriter(GetCatalogue(), GetProfile(), mWriter, *mpTestModuleSettings).WriteTestGroups();
}

void KXmlTestSpecificationGeneratorBase::WriteTestModuleStopFunction() {
    mWriter.WriteTestFunction(GetCatalogue().mStopFunction, "Perform test module completion");
}

// Covers what any protocol can tell: an IUT that subscribes to one unconditional frame and sends
// wake-up sequences gets kSubscribedFrame and kWakeUp. Abilities such as kAssignNAD or
// kSaveConfiguration aren't set here, so an override has to add them.
KIUTProfile KXmlTestSpecificationGeneratorBase::GetProfile() const {
    using enum KAbilities;
    using enum KFrameDirection;
    using enum TarnLib::KFrameKind;
    return {When(CountIUTFramesWithId(kUnconditional, kSubscribed) > 0, kSubscribedFrame) |
            When(CountIUTFramesWithId(kUnconditional, kPublished) > 0, kPublishedFrame) |
            When(CountIUTFramesWithId(kEventTriggered, kPublished) > 0, kEventFrame) |
            When(mpIUTSettings->GetUsesInterbyteSpaces(), kInterbyteSpaces) |
            When(mpIUTSettings->GetSendsWakeUpSequences(), kWakeUp)};
}

// The constructor calls this while it initializes mDBNode, so it may use only members declared
// before that.
const TarnLib::ILINBus* KXmlTestSpecificationGeneratorBase::GetNcfDatabase() const {
    return mpNcfAccessor != nullptr ? mpNcfAccessor->GetLINBus() : nullptr;
}

// The LDF speed is in kbit/s and is scaled, so 19.2 gives 19200, while the NCF speed is already in
// bit/s. Without an NCF, mLdfBus must not be null.
double KXmlTestSpecificationGeneratorBase::GetBitRate() const {
    return mpNcfAccessor != nullptr ? GetNcfDatabase()->GetSpeed() : mLdfBus->GetSpeed() * 1000;
}

// The callback keeps a pointer to this generator, so the services file must not outlive it. The
// channel is read when a warning comes, not when the file is opened.
KServicesFile KXmlTestSpecificationGeneratorBase::OpenServicesFile() const {
    return {mpTestModuleSettings->GetServicesFileName().GetAbsoluteFileName(),
            [this](std::string_view text) { mMessages.NotifyWarning(mpIUTSettings->GetLINChannel(), text); }};
}

}  // namespace SlaveConformanceTester
