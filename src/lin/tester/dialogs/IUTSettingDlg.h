#pragma once

#include <array>
#include <optional>

#include "host/windows/Dialog.h"
#include "lin/tester/dialogs/NumberFields.h"
#include "lin/tester/settings/IProtocolIUTSettings.h"

/// The groups of fields that the IUT dialogs have in common. Each dialog checks and writes them in an order of its
/// own, straight into the live settings: what it wrote before a refused field stays written, even after Cancel.
class KIUTSettingDlg : public KDialog {
protected:
    using IIdentifiedSettings = SlaveConformanceTester::ILin20AndHigherOrJ2602IUTSettings;

    struct KDiagnosticFrames {
        SlaveConformanceTester::KLinDiagnosticRequestData mRequest;
        SlaveConformanceTester::KLinDiagnosticResponseData mResponse;
    };

    static constexpr KFieldRange kNadRange{SlaveConformanceTester::kMinInitialNAD,
                                           SlaveConformanceTester::kMaxInitialNAD};

    KIUTSettingDlg(KTemplateId templateId, KHelpId help, KControlId helpButton);

    /// The edit, made to accept nothing but numbers, and with the range as its tooltip.
    IEdit& InitNumberField(KControlId id, const KFieldRange& range) const;

    void ShowBusBehaviour(const SlaveConformanceTester::IIUTSettings& settings) const;
    void StoreBusBehaviour(SlaveConformanceTester::IIUTSettings& settings) const;

    /// For the constructor: notes what the database says, for the fields whose override the user switches off.
    void BindIdentification(const IIdentifiedSettings& settings, const KFieldRange& nadRange = kNadRange);
    void ShowIdentification(const IIdentifiedSettings& settings) const;

    /// Writes NAD, variant, supplier and function ID in turn, and stops with false at the first that is refused.
    bool StoreIdentification(IIdentifiedSettings& settings) const;

    void ShowDiagnosticFrames(const SlaveConformanceTester::ILinDiagnosticFrameSettings& settings) const;
    void EnableDiagnosticFrames(bool isEnabled) const;

    /// Nothing if a field is refused. A disabled field is not checked and gives the low eight bits of its number.
    std::optional<KDiagnosticFrames> ReadDiagnosticFrames() const;

private:
    static constexpr std::size_t kIdentificationValues = 4;

    void UpdateOverrideState(std::size_t index) const;
    void ShowFrame(KControlId firstField, const SlaveConformanceTester::KLinDiagnosticFrameData& frame) const;
    bool ReadFrame(KControlId firstField, SlaveConformanceTester::KLinDiagnosticFrameData& frame) const;

    KCEditValidator mValidator = MakeNumberValidator();
    KFieldRange mNadRange = kNadRange;
    std::array<std::uint16_t, kIdentificationValues> mDatabaseValues{};
};
