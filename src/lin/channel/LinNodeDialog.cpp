/*
 * Fills a list with a row for no node, an optional extra row and the nodes of the loaded LIN
 * networks, and turns the chosen row back into text. Construction loads the first row's text,
 * FillListBox uses it when the dialog opens, and OnOK reads the selection. Filling and reading
 * both rely on the no-node row being the first one added.
 */
#include "lin/channel/LinNodeDialog.h"

#include <utility>

#include "host/base/Text.h"
#include "host/base/texts/DialogTexts.h"
#include "host/database/DBLibManager.h"
#include "host/windows/resources/NodeSelectionResources.h"
#include "lin/base/Initialization.h"

using namespace NNodeSelection;

namespace {

constexpr int kNoNodeRow = 0;

/// The row of that name, or else the first that begins with it in any case.
std::optional<int> FindRow(const IChoice& list, std::string_view name) {
    // The exact match is tried first because a prefix can hit too early: for "Door", a row
    // "DoorLeft" further up would win over "Door" itself.
    if (const auto exact = list.Find([&](int row) { return list.GetText(row) == name; })) {
        return exact;
    }
    return list.Find([&](int row) { return EqualsIgnoringCase(list.GetText(row).substr(0, name.size()), name); });
}

}  // namespace

std::string KLinNodeDialog::sNoNodeString;

KLinNodeDialog::KLinNodeDialog(std::string selectedNode, std::string extraEntry)
    : KDialog(kTemplate), mSelectedNode(std::move(selectedNode)), mExtraEntry(std::move(extraEntry)) {
    TQAssertInitializedLinDll();
    sNoNodeString = LoadResourceText(NDialogText::kNoNode);
    Handle(kNodeList, KNotification::kDoubleClicked, [this] { OnDblclkNodeList(); });
}

bool KLinNodeDialog::OnInitDialog() {
    FillListBox();
    return true;
}

void KLinNodeDialog::FillListBox() {
    auto& list = Get<IChoice>(kNodeList);
    list.Add(sNoNodeString);
    if (!mExtraEntry.empty()) {
        list.Add(mExtraEntry);
    }
    const auto databases = gDBLibManager->GetDatabases();
    for (const auto& database : databases) {
        if (const TarnLib::ILINBus* pBus = database.mpNetwork->AsLINBus()) {
            // The database is compared by its address, so its place among all databases counts. If
            // the first one has no LIN bus, every node listed gets a prefix.
            const std::string prefix = &database == &databases.front() ? "" : pBus->GetName() + "::";
            for (const TarnLib::ILINNode* pNode : pBus->GetNodes()) {
                list.Add(prefix + pNode->GetName());
            }
        }
    }
    list.Select(mSelectedNode.empty() ? kNoNodeRow : FindRow(list, mSelectedNode));
}

void KLinNodeDialog::OnOK() {
    const auto& list = Get<IChoice>(kNodeList);
    // The row decides and not its text, so a node that is named like the first row is still
    // returned by its name.
    mSelectedNode = list.GetSelection() == kNoNodeRow ? std::string() : list.GetSelectedText();
    KDialog::OnOK();
}
