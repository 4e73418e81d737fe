/*
 * Describes the windows, menus, pictures and help texts of the LIN interactive master as plain
 * data. Each table pairs an id with its content, and the id is what other code asks for: a window
 * loads its template through KResources and has widgets built from it, and a tree loads its bitmap
 * the same way. The ids given to controls and menu items are also the keys under which a window
 * finds controls and handlers, so text may change freely while ids must match the code that uses
 * them.
 */
#include "host/windows/resources/MasterResources.h"

#include "host/windows/Resources.h"

namespace {

using namespace NFields;

KTemplate MakeView() {
    using namespace NMasterView;
    // Both rows have six cells, so labels and values line up in columns. A value with its unit is
    // wrapped in a Row and thus counts as one cell.
    const KField facts = Grid({
        Row({Label("Channel:"), Value(kChannel).Grows(), Label("Master:"), Value(kMasterNode).Grows(),
             Label("Baud rate:"), Row({Value(kBaudrate), Label("kBaud")}).Grows()}),
        Row({Label("Database:"), Value(kDatabase), Label("Protocol:"), Value(kProtocol), Label("Frame tolerance:"),
             Row({Value(kTolerance), Label("%")})}),
    });
    // The letter after & is the button's shortcut. The six in this row differ (S, T, L, W, O, H),
    // and a new button needs one that is still free.
    const KField buttons = Row({
        Button(kStart, "&Start").Image({KGlyph::kPlay, KInk::kGreen}).Tip("Let the scheduler go on"),
        Button(kStop, "S&top").Image({KGlyph::kStop, KInk::kRed}).Tip("Halt the scheduler; the bus stays awake"),
        Button(kSleep, "S&leep").Image({KGlyph::kMoon, KInk::kBlue}).Tip("Send the go-to-sleep command"),
        Button(kWakeup, "&Wake-up").Image({KGlyph::kSun, KInk::kAmber}).Tip("Send a wake-up signal"),
        Stretch(),
        Button(kOptions, "&Options..."),
        Button(kHelp, "&Help"),
    });
    // The note promises what Space and a right-click do, but nothing here makes it so. It has to
    // follow the handlers of the tree, as does the help text for the window below.
    const KField tables = Group("Schedule tables",
                                {Tree(kTree).Width(108).Lines(24),
                                 Note("Space runs the selected table, or switches the selected slot on and off. "
                                      "Right-click a row for more.")},
                                kScheduleGroup);
    return {"", {Group("Network", {facts}, kNetworkGroup), tables, buttons}};
}

KTemplate MakeOptions() {
    using namespace NMasterOptions;
    return {"Interactive Master Options",
            {Group("Scheduler", {CheckBox(kStartStopped, "Begin a measurement with the scheduler &stopped")}),
             Group("Scripts", {CheckBox(kAllowTableChanges, "May change the schedule &table"),
                               CheckBox(kAllowSchedulerControl, "May start and stop the s&cheduler")}),
             Note("Changes take effect with the next measurement."), DialogButtons(kHelp)}};
}

// Nothing here uses the table by name: windows reach it through the static
// KResources<KTemplate>::Load, with the id alone.
const KResources<KTemplate> kTemplates{
    {NMasterView::kTemplate, MakeView()},
    {NMasterOptions::kTemplate, MakeOptions()},
};

// A chosen item reaches its window as a click with the item's id, through TrackPopupMenu. What
// follows the tab is only displayed beside the text as a key; it binds nothing, and the key press
// is handled separately.
const KResources<KMenu> kMenus{
    {NMasterMenu::kTable,
     {{{NMasterMenu::kActivateTable, "&Run this table\tSpace"},
       {NMasterMenu::kDeactivateTable, "&Deactivate"},
       {NMasterMenu::kSendTableOnce, "Run it &once"},
       {NMasterMenu::kRunTableOnWakeup, "Run it once after each &wake-up"}}}},
    {NMasterMenu::kSlot,
     {{{NMasterMenu::kEnableSlot, "Switch o&n"},
       {NMasterMenu::kEnableSlotOnce, "Switch on for one &turn"},
       {NMasterMenu::kDisableSlot, "Switch o&ff"},
       {NMasterMenu::kSendSlotOnce, "Send header &once"}}}},
    {NMasterMenu::kFrame, {{{NMasterMenu::kSendFrameOnce, "Send &once"}}}},
};

// The position is the image number that rows of a tree pass to SetImage and SetOverlay: 0 is the
// green play sign, 3 the green check, 11 the last grey check. Add new pictures at the end, since
// one put in the middle would shift all that follow. The grey check stands at both 4 and 11, so
// the two numbers can be given different pictures later. A number above 11 throws when the icon is
// made.
const KResources<KBitmap> kBitmaps{
    {NMasterImage::kBitmap,
     {{{KGlyph::kPlay, KInk::kGreen},
       {KGlyph::kSun, KInk::kAmber},
       {KGlyph::kTable, KInk::kSlate},
       {KGlyph::kCheck, KInk::kGreen},
       {KGlyph::kCheck, KInk::kGrey},
       {KGlyph::kDash, KInk::kRed},
       {KGlyph::kDash, KInk::kGrey},
       {KGlyph::kDiamond, KInk::kBlue},
       {KGlyph::kDiamond, KInk::kGrey},
       {KGlyph::kFlash, KInk::kAmber},
       {KGlyph::kCheck, KInk::kBlue},
       {KGlyph::kCheck, KInk::kGrey}}}},
};

// Neighbouring literals are joined without a gap, so a line that goes on needs its closing space;
// "\n\n" starts a new paragraph. The texts quote labels such as Start, Sleep and Scripts, and have
// to change when those do.
const KResources<KHelpTopic> kTopics{
    {NMasterHelp::kBlock,
     {"LIN Interactive Master",
      "This block lets you drive the scheduler of its LIN channel by hand. The channel needs a description file with "
      "schedule tables, a simulated master node, and its interface in master mode."}},
    {NMasterHelp::kBlockMenu,
     {"LIN Interactive Master: Menu",
      "Configure opens the block's window. While no measurement runs, you can also switch the block off, move it to "
      "another network or remove it."}},
    {NMasterHelp::kWindow,
     {"LIN Interactive Master",
      "The green arrow marks the running schedule table, the sun a table that runs once after each wake-up. Select a "
      "table and press Space to change to it after the current slot.\n\n"
      "Space on a slot switches it off or on. A slot that is off keeps its time and stays silent. The frames of a "
      "sporadic slot are sent only when you ask for them.\n\n"
      "Right-click a row to send a table, an event-triggered header or a sporadic frame once.\n\n"
      "Stop and Start halt and resume the scheduler. Sleep sends the go-to-sleep command; after it only Wake-up has "
      "an effect."}},
    {NMasterHelp::kOptions,
     {"Interactive Master Options",
      "With the scheduler stopped, the bus stays silent until you press Start.\n\n"
      "Clear a box under Scripts to keep simulated nodes from overriding what you choose in the window."}},
};

}  // namespace
