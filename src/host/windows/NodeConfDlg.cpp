#include "host/windows/NodeConfDlg.h"

#include <algorithm>

#include "host/setup/ProgrammedNode.h"

class KNodeConfDlg::KSheet final : public KPropertySheet {
public:
    KSheet(KNodeConfDlg& page, const std::function<bool()>& accept)
        : KPropertySheet(page), mNodePage(page), mAccept(accept) {}

private:
    bool OnInitDialog() override {
        if (!KPropertySheet::OnInitDialog()) {
            return false;
        }
        mNodePage.OverridePropertySheetButtonsText();
        return true;
    }

    bool OnApply() override {
        mNodePage.MoveToAssignedBuses();
        return !mAccept || mAccept();
    }

    KNodeConfDlg& mNodePage;
    const std::function<bool()>& mAccept;
};

KDialogResult KNodeConfDlg::Configure(const std::function<bool()>& accept) {
    return KSheet(*this, accept).DoModal();
}

void KNodeConfDlg::MoveToAssignedBuses() {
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
