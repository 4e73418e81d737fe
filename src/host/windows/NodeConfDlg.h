#pragma once

#include <functional>

#include "host/setup/SimulationSetup.h"
#include "host/windows/PropertySheet.h"

class KProgrammedNode;

/// The page on which one node of the simulation setup is configured.
class KNodeConfDlg : public KPropertyPage {
public:
    /// Shows the page in a sheet. With OK, the node moves to the buses that were chosen, and then `accept` runs; while
    /// it answers false, the sheet stays open.
    KDialogResult Configure(const std::function<bool()>& accept = {});

protected:
    KNodeConfDlg(KProgrammedNode& node, KTemplateId templateId) : KPropertyPage(templateId), mNode(node) {}

    /// Appends the buses that the node is to be on.
    virtual void GetAssignedBus(ISSCollection<ISSBus>& buses) const = 0;

    /// Called once the sheet's buttons and the page are there.
    virtual void OverridePropertySheetButtonsText() {}

    KProgrammedNode& mNode;

private:
    class KSheet;

    void MoveToAssignedBuses();
};
