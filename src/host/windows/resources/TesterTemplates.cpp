/*
 * Lays out the tester's page and its settings dialogs as trees of fields and enters each tree
 * under its template id. Small functions build the parts that dialogs share; Reset and
 * Oscilloscope also take further fields, which is how the J2602 forms differ from the plain ones.
 * The functions run while kTemplates is constructed and only describe controls: no setting is
 * loaded or checked here. An & in a caption marks the access key. The letters chosen here are
 * unique within each dialog, so a shared part claims its letters in every dialog that uses it.
 */
#include <array>

#include "host/base/LinTypes.h"
#include "host/windows/Resources.h"
#include "host/windows/resources/TesterResources.h"

namespace {

using namespace NFields;
using namespace NTesterControl;

// In characters.
constexpr int kNumberWidth = 8;
// Also used for the short numbers outside the frames, the wake-up delimiter and the sleep timeout.
constexpr int kByteWidth = 5;
constexpr int kPathWidth = 32;
// Narrower than kPathWidth because this path shares its row with a radio button and two push
// buttons.
constexpr int kNcfPathWidth = 20;
constexpr int kIdentificationWidth = 26;
// Quantity and Choice both use it, so the fields of the reset dialog start at one position across
// its separate groups.
constexpr int kResetLabelWidth = 21;

// One constant for both edit buttons, that of the services file and that of the node capability
// file, so that they keep the same picture.
constexpr KImage kEditImage{KGlyph::kPencil, KInk::kSlate};

KTemplate Page() {
    // Fills the first column of the grid, so that a row without a caption still starts under the
    // fields of the others.
    const KField noLabel = Label("");
    const KField slave = Grid({
        Row({Label("LIN &network:"), DropDown(kNetwork).Grows()}),
        Row({Label("Described by:"), RadioButton(kUseLdf, "the network's &LIN description (LDF)")}),
        // The file beside its button, where it leaves no gap while the network's description is used.
        Row({noLabel, Row({RadioButton(kUseNcf, "a node capability &file (NCF)"),
                           Edit(kNcfPath).Width(kNcfPathWidth).Grows().ReadOnly(), Button(kBrowseNcf, "&Browse..."),
                           Button(kEditNcf, "")})}),
        Row({Label("&Slave node:"), DropDown(kSlaveNode).Grows()}),
        Row({Label("Protocol:"), Value(kProtocol)}),
        Row({noLabel, CheckBox(kUseIso17987, "Use the test cases of IS&O 17987")
                          .Tip("A slave of LIN 2.1 or 2.2 can be tested against either standard.")}),
    });
    const KField settings = Grid({
        Row({Button(kIUTSettings, "&IUT Settings..."), Note("Identification and supported services").Grows()}),
        Row({Button(kResetSettings, "IUT &Reset..."), Note("How the slave is reset before each test case")}),
        Row({Button(kTesterSettings, "&Tester Settings..."), Note("Trace lines and oscilloscope in the report")}),
    });
    // Unlike the dialogs, the page has no DialogButtons, and it is the only template here that
    // sets the third member instead of leaving its default.
    return {"LIN Slave Conformance Tester",
            {Column({Group("Slave under test (IUT)", {slave}), Group("Settings", {settings})})},
            false};
}

KField InterbyteSpaces() {
    return CheckBox(kInterbyteSpaces, "Leaves spaces between response b&ytes")
        .Tip("Without them, the test cases that disturb an interbyte space are not run.");
}

KField WakeUpSequences() {
    return CheckBox(kWakeUpSequences, "Sends &wake-up requests")
        .Tip("Without them, the test cases that wait for a wake-up request are not run.");
}

// Shared by the LIN 2.0, LIN 2.1 and J2602 dialogs. LIN 1.3 goes without it. It takes the access
// keys N, V, S and F.
KField Identification() {
    // Makes one grid row of two cells. The box grows and the edit field keeps its width, so the
    // four fields form a column at the right.
    const auto value = [](KControlId box, std::string_view name, KControlId edit) {
        return Row({CheckBox(box, name).Grows(), Edit(edit).Width(kNumberWidth)});
    };
    return Group("Identification", {Grid({
                                        value(kOverrideNad, "Initial &NAD", kNad),
                                        value(kOverrideVariant, "&Variant", kVariant),
                                        value(kOverrideSupplier, "&Supplier ID", kSupplier),
                                        value(kOverrideFunction, "&Function ID", kFunction),
                                    }),
                                    Note("Check to override the database.").Width(kIdentificationWidth)});
}

// Builds a table of one heading row and two rows of eight bytes, for the dialogs in which the user
// enters a request and its expected response. The note says when the frames are used, which
// differs between LIN 1.3 and LIN 2.0.
KField DiagnosticFrames(std::string_view note) {
    // The array's size ties the columns to the length of a LIN frame: more names than data bytes
    // would not compile.
    constexpr std::array<std::string_view, kLinMaxDataBytes> kNames{"NAD", "PCI", "SID", "D1", "D2", "D3", "D4", "D5"};
    KField headings = Row({Label("")});
    KField request = Row({Label("Master re&quest:")});
    KField response = Row({Label("Slave res&ponse:")});
    // The index is both the position of the byte and the offset from the first control id. D1 has
    // index 3, so its request field is 10635 + 3 = 10638 and its response field 10643 + 3 = 10646.
    // Reordering the names would therefore attach the headings to other bytes.
    for (int index = 0; const std::string_view name : kNames) {
        headings.mChildren.push_back(Label(name).Centred());
        request.mChildren.push_back(Edit(kRequest + index).Width(kByteWidth).Centred());
        response.mChildren.push_back(Edit(kResponse + index).Width(kByteWidth).Centred());
        ++index;
    }
    return Group("Diagnostic frames", {Grid({headings, request, response}), Note(note)});
}

// Shared by LIN 2.0 and LIN 2.1, where it stands among the node configuration services because it
// relies on them.
KField Reconfigure() {
    return CheckBox(kReconfigure, "&Reconfigure the slave before the test")
        .Tip("The tester first gives the slave's frames the identifiers that the test cases use.");
}

KTemplate Lin13() {
    const KField delimiter =
        Row({Label("Wake-up &delimiter:"), Edit(kWakeUpDelimiter).Width(kByteWidth), Label("bit times")});
    return {"IUT Settings - LIN 1.3",
            {Group("Bus behaviour", {InterbyteSpaces(), WakeUpSequences(), delimiter}),
             DiagnosticFrames("A request that the slave answers, and the answer to be expected."),
             DialogButtons(kIUTHelp)}};
}

// Has both ways of testing: the configuration services for a slave that can be reconfigured, and
// the diagnostic frames for one that can't. Both stay in the layout, whatever is checked.
KTemplate Lin20() {
    // Pairs the box for a supported service with the box that says whether the slave answers it,
    // since a slave may carry out a service without responding.
    const auto service = [](const KField& supported, KControlId response) {
        return Row({supported, CheckBox(response, "with response")});
    };
    const KField services = Grid({
        service(CheckBox(kReconfigurable, "Assign frame &ID")
                    .Tip("A slave without this service can't be reconfigured, and the frames below are used."),
                kAssignFrameIdResponse),
        service(CheckBox(kAssignNad, "&Assign NAD"), kAssignNadResponse),
        service(CheckBox(kConditionalChangeNad, "&Conditional change NAD"), kConditionalChangeNadResponse),
    });
    return {"IUT Settings - LIN 2.0",
            {Row({Identification(), Group("Node configuration services", {services, Reconfigure()})}),
             Group("Bus behaviour", {InterbyteSpaces(), WakeUpSequences()}),
             DiagnosticFrames("For a slave that can't be reconfigured: a request that it answers, and the answer."),
             DialogButtons(kIUTHelp)}};
}

// Has no table of diagnostic frames, because the requests and responses come from the services
// file. That path is read-only, so it is chosen with Browse and not typed.
KTemplate Lin21() {
    const KField deviceClass =
        Row({Label("Device class:"), RadioButton(kDeviceClass1, "&1"), RadioButton(kDeviceClass2, "&2")});
    const KField services =
        Group("Node configuration services",
              {CheckBox(kAssignNad, "&Assign NAD"), CheckBox(kConditionalChangeNad, "&Conditional change NAD"),
               CheckBox(kSaveConfiguration, "Save confi&guration"), Reconfigure()});
    const KField afterReset =
        Group("Configuration after a reset",
              {RadioButton(kUnconfigured, "&Unconfigured").Tip("The master has to configure it after every reset."),
               RadioButton(kPreconfigured, "&Preconfigured").Tip("It returns to a built-in configuration."),
               RadioButton(kFullyConfigured, "Fu&lly configured").Tip("It keeps the configuration that it saved.")});
    const KField servicesFile =
        Row({Edit(kServicesFile).Width(kPathWidth).Grows().ReadOnly(), Button(kBrowseServicesFile, "&Browse..."),
             Button(kEditServicesFile, "&Edit").Image(kEditImage)});
    // The outer grid has two rows of two groups, so the services stand below the identification
    // and the configuration after a reset below the behaviour, with common column edges.
    return {
        "IUT Settings - LIN 2.1, LIN 2.2 and ISO 17987",
        {Grid({Row({Identification().Grows(),
                    Group("Behaviour", {InterbyteSpaces(), WakeUpSequences(), deviceClass}).Grows()}),
               Row({services, afterReset})}),
         Group("Services file", {servicesFile, Note("The diagnostic services that the transport-layer tests use.")}),
         DialogButtons(kIUTHelp)}};
}

// Leaves out the interbyte spaces, the reconfiguration and the diagnostic frames of the LIN
// dialogs. The DNN in the tips is part of the NAD: 0x65 has the low four bits 5, so it means
// device node 5.
KTemplate J2602() {
    const KField capabilities = Group(
        "Capabilities",
        {CheckBox(kAutobauding, "Automatic &baud rate detection"),
         CheckBox(kHardwareDnn, "DNN selectable by har&dware").Tip("The device node number: the NAD's low four bits"),
         CheckBox(kSoftwareDnn, "DNN selectable by s&oftware").Tip("The device node number: the NAD's low four bits"),
         CheckBox(kAssignNad, "&Assign NAD"), CheckBox(kAssignFrameId, "Assign frame &ID")});
    // Works like the identification rows: the edit field counts only while its box is checked,
    // otherwise the usual 60 s apply. The tip says decimal because other fields follow the
    // application's number base.
    const KField sleepTimeout =
        Row({CheckBox(kOverrideSleepTimeout, "Sleep &timeout").Tip("Check it for another time than the usual 60 s."),
             Edit(kSleepTimeout).Width(kByteWidth).Tip("4 to 120, always decimal"), Label("s")});
    return {"IUT Settings - SAE J2602",
            {Row({Identification(), capabilities}), Group("Bus behaviour", {WakeUpSequences(), sleepTimeout}),
             DialogButtons(kJ2602Help)}};
}

// One row with a caption, a number and its unit. The permitted range appears only as text in the
// tip, so the tip has to follow a change of the limits.
KField Quantity(std::string_view name, KControlId edit, std::string_view unit, std::string_view tip) {
    return Row({Label(name).Width(kResetLabelWidth), Edit(edit).Width(kNumberWidth).Tip(tip), Label(unit)});
}

KField Choice(std::string_view name, const KField& dropDown) {
    return Row({Label(name).Width(kResetLabelWidth), dropDown});
}

// Builds both reset dialogs. The fields for every reset method are present at once, and the tips
// on the times name the method that uses each.
KTemplate Reset(std::string_view title, const std::vector<KField>& furtherSupplyFields) {
    constexpr int kMethodWidth = 38;
    KField supply = Group("Power supply (RX3300 and RM6400)",
                          {Quantity("Supply &voltage:", kSupplyVoltage, "V", "More than 0, at most 28"),
                           CheckBox(kSleepDetection, "&Detect sleep and waking by the slave's current"),
                           Quantity("Max. current &asleep:", kSleepCurrent, "mA", "More than 0, at most 2000"),
                           Quantity("Min. current a&wake:", kAwakeCurrent, "mA", "More than 0, at most 2000"),
                           Quantity("Time to &low-power state:", kLowPowerTime, "ms", "150 to 1000000")});
    // Appended after the group is built, so the further fields come last in the power supply
    // group. An empty vector leaves the group as it is.
    supply.mChildren.insert(supply.mChildren.end(), furtherSupplyFields.begin(), furtherSupplyFields.end());
    return {title,
            {Group("Reset before each test case",
                   {Choice("&Method:", DropDown(kResetMethod).Width(kMethodWidth)),
                    Quantity("&Power-off time:", kPowerOffTime, "ms", "Power cycle: how long the supply stays off"),
                    Quantity("&Start-up time:", kInitTime, "ms", "Power cycle: how long the slave needs to get ready"),
                    Quantity("&Bus idle time:", kBusIdleTime, "ms", "Software reset: how long the bus stays silent")}),
             supply,
             Group("Relay module (RM6400)",
                   {Choice("M&odule:", DropDown(kRelayModule)
                                           .Width(kMethodWidth)
                                           .Tip("The ini file lists the modules under [RelayModules].")),
                    Choice("Output &channel:", DropDown(kOutputChannel).Width(kNumberWidth))}),
             DialogButtons(kResetHelp)}};
}

KField Report() {
    return Group("Report", {CheckBox(kAddTrace, "Add the lines of a &trace window"),
                            Row({Label("&Window name:"), Edit(kTraceWindow).Width(kPathWidth)}).Indented()});
}

// Further fields follow the trigger and its snapshot box. The indentation shows that a snapshot
// box depends on the box above it.
KField Oscilloscope(const std::vector<KField>& furtherFields) {
    KField group = Group("Oscilloscope", {CheckBox(kScopeTrigger, "Trigger when a test case &fails"),
                                          CheckBox(kScopeTriggerSnapshot, "Add a &snapshot to the report").Indented()});
    group.mChildren.insert(group.mChildren.end(), furtherFields.begin(), furtherFields.end());
    return group;
}

KTemplate J2602Tester() {
    return {"Tester Settings - SAE J2602",
            {Report(),
             Oscilloscope({CheckBox(kScopeVerification, "Use it for the steps that are &verified by hand"),
                           CheckBox(kScopeVerificationSnapshot, "Add a s&napshot to the report").Indented()}),
             Group("Bus", {CheckBox(kExternalBusLoad, "The bus load comes from an &external source")}),
             DialogButtons(kTesterHelp)}};
}

// The reset and the tester settings each appear twice, once plain and once for J2602. The plain
// forms pass an empty list of further fields.
const KResources<KTemplate> kTemplates{
    {NTesterTemplate::kPage, Page()},
    {NTesterTemplate::kLin13, Lin13()},
    {NTesterTemplate::kLin20, Lin20()},
    {NTesterTemplate::kLin21, Lin21()},
    {NTesterTemplate::kJ2602, J2602()},
    {NTesterTemplate::kReset, Reset("IUT Reset", {})},
    {NTesterTemplate::kJ2602Reset,
     Reset("IUT Reset - SAE J2602", {CheckBox(kBusLevelAdjustment, "Ad&just the bus level automatically (RX3300)")})},
    {NTesterTemplate::kTester, {"Tester Settings", {Report(), Oscilloscope({}), DialogButtons(kTesterHelp)}}},
    {NTesterTemplate::kJ2602Tester, J2602Tester()},
};

// The picture for the page's edit button, whose caption is empty. The services file button gets
// the same image directly in its layout.
const KResources<KBitmap> kBitmaps{{kEditNcfBitmap, {{kEditImage}}}};

}  // namespace
