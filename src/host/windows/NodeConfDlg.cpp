#include "host/windows/NodeConfDlg.h"

#include <algorithm>

#include "host/setup/ProgrammedNode.h"

class KNodeConfDlg::KSheet final : public KPropertySheet {
public:
    explicit KSheet(KNodeConfDlg& page) : KPropertySheet(page), mNodePage(page) {}

private:
    bool OnInitDialog() override {
        if (!KPropertySheet::OnInitDialog()) {
            return false;
        }
        mNodePage.OverridePropertySheetButtonsText();
        return true;
    }

    KNodeConfDlg& mNodePage;
};

KDialogResult KNodeConfDlg::Configure() {
    const KDialogResult result = KSheet(*this).DoModal();
    if (result == KDialogResult::kOk) {
        ISSCollection<ISSBus> assigned;
        GetAssignedBus(assigned);
        for (ISSBus* pBus : mNode.GetBuses()) {
            if (std::ranges::find(assigned, pBus) == assigned.end()) {
                mNode.Detach(*pBus);
            }
        }
        for (ISSBus* pBus : assigned) {
            mNode.Attach(*pBus);
        }
    }
    return result;
}
