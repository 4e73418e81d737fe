/*
 * Mirrors three check boxes in three flags: opening the dialog loads the flags into the boxes, and
 * a click on one of them saves all three back.
 */
#include "lin/master/LinIMOptionsDialog.h"

#include "host/windows/resources/MasterResources.h"

using namespace NMasterOptions;

KLinIMOptionsDialog::KLinIMOptionsDialog() : KDialog(kTemplate) {
    SetHelp(NMasterHelp::kOptions, kHelp);
    for (const KControlId checkBox : {kAllowTableChanges, kAllowSchedulerControl, kStartStopped}) {
        HandleCommand(checkBox, [this] { UpdateData(KDataExchange::KDirection::kSave); });
    }
}

// Serves both directions, so loading and saving can't differ in their pairs.
void KLinIMOptionsDialog::DoDataExchange(KDataExchange& exchange) {
    exchange.ExchangeCheck(kAllowTableChanges, mAllowsTableChanges);
    exchange.ExchangeCheck(kAllowSchedulerControl, mAllowsSchedulerControl);
    exchange.ExchangeCheck(kStartStopped, mStartsStopped);
}
