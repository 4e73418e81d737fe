#pragma once

#include "host/windows/Dialog.h"

class KLinIMOptionsDialog final : public KDialog {
public:
    KLinIMOptionsDialog();

    // They follow the check boxes at once, so they count only after OK.
    bool mAllowsTableChanges = true;
    bool mAllowsSchedulerControl = true;
    bool mStartsStopped = false;

private:
    bool OnInitDialog() override { return UpdateData(KDataExchange::KDirection::kLoad); }
    void DoDataExchange(KDataExchange& exchange) override;
};
