#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "host/base/BasedFileName.h"
#include "host/base/ResourceTexts.h"
#include "host/windows/NodeConfDlg.h"
#include "lin/tester/settings/ITestSpecification.h"

/// The page of a conformance tester: its network, its slave, and the way to the setting dialogs. Every choice goes
/// into the node's specification at once, so that those dialogs find settings that fit the slave; Cancel doesn't take
/// that back.
class KLinConfTesterCfgDlg : public KNodeConfDlg {
public:
    /// Any other node than a KLinConfTestNode is reported, and the page then does nothing.
    explicit KLinConfTesterCfgDlg(KProgrammedNode& node);

private:
    using KIUTSettingsPtr = boost::shared_ptr<SlaveConformanceTester::IIUTSettings>;

    bool OnInitDialog() override;
    bool OnKillActive() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnHelpInfo() override;
    void GetAssignedBus(ISSCollection<ISSBus>& buses) const override;
    void OverridePropertySheetButtonsText() override;

    void OnSelChangeNetwork();
    void OnSelChangeSlaveNode();
    void OnUseLDF();
    void OnUseNCF();
    void OnSelectNCFFile();
    void OnOpenNCFEditor();
    void OnChangeUseISO17987TestSpecification();
    void OnConfigureIUTSettings();
    void OnConfigureIUTInitSettings();
    void OnConfigureTesterSettings();

    void SetDialogData();
    void InitLinNetworksCtrl();

    /// Looks the network's LDF up, and gives the specification a first slave unless it has one on that channel.
    void InitDBNetwork();

    /// Selects `nodeName` unless it is empty, even if the file has no such slave.
    void InitSlaveNodeCtrls(const std::string& nodeName);

    /// Brings the specification in line with the selected slave, and the controls with the specification.
    void UpdateCurrentSlaveDBNode();
    void AdoptSlaveNode(const TarnLib::ILINSlaveNode* pNode);

    /// Empty without a node or a network, and for a slave that can't be tested.
    KIUTSettingsPtr CreateIUTSettings(const TarnLib::ILINSlaveNode* pNode) const;

    /// A node of the NCF lives only until that is opened or closed again, which this call does too.
    const TarnLib::ILINSlaveNode* GetCurrentSelectedSlaveNode();

    void HandleInvalidNode(KTextId text);
    void UpdateAvailableNodes();

    /// Reads the file anew each time.
    bool OpenNCF();
    void CloseNCF() { mpOpenNcf.reset(); }
    bool RefreshNcfDatabase() { return OpenNCF() && GetNcfBus() != nullptr; }
    const TarnLib::ILINBus* GetNcfBus() const { return mpOpenNcf != nullptr ? mpOpenNcf->GetLINBus() : nullptr; }
    void EnableNCFPathSelection(bool isShown);
    void ToggleNCFFileEditorButton();
    void ShowNCFPath();
    static void QueryLFEUsage(const NPathUtils::KPath& file);

    KIUTSettingsPtr GetIUTSettings() const { return mpTestSpecification->GetIUTSettings(); }

    /// Empty without IUT settings.
    std::string GetSlaveNodeName() const;

    bool mIsNcfMode = false;
    KBasedFileName mNcfFileName;
    boost::shared_ptr<SlaveConformanceTester::ITestSpecification> mpTestSpecification;
    boost::shared_ptr<SlaveConformanceTester::INodeCapabilityFileDatabaseAccessor> mpOpenNcf;
    const TarnLib::ILINBus* mpLdfBus = nullptr;
    ISSBus* mpNetwork = nullptr;
};
