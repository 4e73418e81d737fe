#pragma once

#include <string>

#include "host/windows/Dialog.h"

/// Lets the user pick one node of the loaded LIN descriptions, or none.
class KLinNodeDialog : public KDialog {
public:
    /// `extraEntry`, unless empty, is offered before the nodes.
    explicit KLinNodeDialog(std::string selectedNode = {}, std::string extraEntry = {});

    /// "Node" for the first database and "Network::Node" for the others; empty for none. Only OK changes it.
    std::string GetSelectedNode() const { return mSelectedNode; }

    /// The first row's text, once a dialog has been constructed.
    static std::string sNoNodeString;

private:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnDblclkNodeList() { OnOK(); }
    void FillListBox();

    std::string mSelectedNode;
    std::string mExtraEntry;
};
