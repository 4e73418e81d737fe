/*
 * Fills, enables and reads back the fields that several IUT dialogs share: bus behaviour, the four
 * identification values and the two diagnostic frames. A derived constructor calls
 * BindIdentification first, which keeps the NAD range and the database values that the show and
 * store steps then rely on. The identification is driven by one table, whose index also selects
 * the entry in mDatabaseValues. The validator lets in numbers of any size; ranges are enforced
 * here only on reading back, where the first refused field ends the reading.
 */
#include "lin/tester/dialogs/IUTSettingDlg.h"

#include "host/base/Check.h"
#include "host/windows/resources/TesterResources.h"

using namespace SlaveConformanceTester;
using namespace NTesterControl;

namespace {

using ISettings = ILin20AndHigherOrJ2602IUTSettings;

// The fields of a frame have consecutive control IDs, so byte 3 of the request is the field
// kRequest + 3.
constexpr int kFrameFields = kLinMaxDataBytes;

struct KIdentificationValue {
    KControlId mBox;
    KControlId mField;
    std::optional<KFieldRange> mRange;  ///< That of the NAD depends on the protocol.
    bool (ISettings::*mpIsOverridden)() const;
    void (ISettings::*mpReset)();
    int (*mpGet)(const ISettings&);
    int (*mpGetFromDatabase)(const ISettings&);
    void (*mpSet)(ISettings&, int);
};

// Two of the values are bytes and two are ints; these give all four one signature.

template <auto pGetter>
int Read(const ISettings& settings) {
    return (settings.*pGetter)();
}

template <auto pSetter>
void Write(ISettings& settings, int value) {
    (settings.*pSetter)(value);
}

// The order counts: StoreIdentification writes in it, and mDatabaseValues is indexed by it. A
// further entry also needs a larger kIdentificationValues, or the static_assert in
// BindIdentification stops the build.
constexpr std::array kIdentification{
    KIdentificationValue{kOverrideNad, kNad, std::nullopt, &ISettings::IsInitialNADOverridden,
                         &ISettings::ResetInitialNAD, Read<&ISettings::GetInitialNAD>,
                         Read<&ISettings::GetDatabaseInitialNAD>, Write<&ISettings::SetInitialNAD>},
    KIdentificationValue{kOverrideVariant, kVariant, kByteRange, &ISettings::IsVariantOverridden,
                         &ISettings::ResetVariant, Read<&ISettings::GetVariant>, Read<&ISettings::GetDatabaseVariant>,
                         Write<&ISettings::SetVariant>},
    KIdentificationValue{kOverrideSupplier, kSupplier, KFieldRange{0, kMaxSupplierID},
                         &ISettings::IsSupplierIDOverridden, &ISettings::ResetSupplierID,
                         Read<&ISettings::GetSupplierID>, Read<&ISettings::GetDatabaseSupplierID>,
                         Write<&ISettings::SetSupplierID>},
    KIdentificationValue{kOverrideFunction, kFunction, KFieldRange{0, kMaxFunctionID},
                         &ISettings::IsFunctionIDOverridden, &ISettings::ResetFunctionID,
                         Read<&ISettings::GetFunctionID>, Read<&ISettings::GetDatabaseFunctionID>,
                         Write<&ISettings::SetFunctionID>},
};

}  // namespace

KIUTSettingDlg::KIUTSettingDlg(KTemplateId templateId, KHelpId help, KControlId helpButton) : KDialog(templateId) {
    SetHelp(help, helpButton);
}

IEdit& KIUTSettingDlg::InitNumberField(KControlId id, const KFieldRange& range) const {
    auto& field = Get<IEdit>(id);
    field.SetValidator(mValidator);
    field.SetToolTip(GetRangeText(range));
    return field;
}

void KIUTSettingDlg::ShowBusBehaviour(const IIUTSettings& settings) const {
    SetChecked(kInterbyteSpaces, settings.GetUsesInterbyteSpaces());
    SetChecked(kWakeUpSequences, settings.GetSendsWakeUpSequences());
}

void KIUTSettingDlg::StoreBusBehaviour(IIUTSettings& settings) const {
    settings.SetUsesInterbyteSpaces(IsChecked(kInterbyteSpaces));
    settings.SetSendsWakeUpSequences(IsChecked(kWakeUpSequences));
}

void KIUTSettingDlg::BindIdentification(const ISettings& settings, const KFieldRange& nadRange) {
    static_assert(kIdentification.size() == kIdentificationValues);
    mNadRange = nadRange;
    for (std::size_t index = 0; index < kIdentification.size(); ++index) {
        mDatabaseValues[index] = static_cast<std::uint16_t>(kIdentification[index].mpGetFromDatabase(settings));
        // The index is captured by value because the handler runs after this loop has ended; with
        // it the handler finds the database value without needing the settings again.
        HandleCommand(kIdentification[index].mBox, [this, index] { UpdateOverrideState(index); });
    }
}

void KIUTSettingDlg::ShowIdentification(const ISettings& settings) const {
    for (std::size_t index = 0; const KIdentificationValue& value : kIdentification) {
        SetChecked(value.mBox, (settings.*value.mpIsOverridden)());
        SetEditValue(InitNumberField(value.mField, value.mRange.value_or(mNadRange)), value.mpGet(settings));
        // Needs the box to be set already, as it takes the override state from there; the handler
        // bound to the box does the same after a click.
        UpdateOverrideState(index++);
    }
}

void KIUTSettingDlg::UpdateOverrideState(std::size_t index) const {
    const KIdentificationValue& value = kIdentification[index];
    SetOverrideState(Get<IEdit>(value.mField), IsChecked(value.mBox), mDatabaseValues[index]);
}

// A value without a tick is reset and its field not even read, so a number there can't be refused.
// If NAD and variant pass and the supplier is refused, the first two are already written or reset
// and the function ID is untouched.
bool KIUTSettingDlg::StoreIdentification(ISettings& settings) const {
    for (const KIdentificationValue& value : kIdentification) {
        if (!IsChecked(value.mBox)) {
            (settings.*value.mpReset)();
        } else if (const auto number =
                       GetCheckedEditValue(Get<IEdit>(value.mField), value.mRange.value_or(mNadRange))) {
            value.mpSet(settings, static_cast<int>(*number));
        } else {
            return false;
        }
    }
    return true;
}

void KIUTSettingDlg::ShowDiagnosticFrames(const ILinDiagnosticFrameSettings& settings) const {
    // Without request data this frame's fields get neither number, validator nor tooltip, but the
    // response is still shown.
    if (const auto pRequestData = settings.GetDiagnosticRequestData(); HOST_CHECK(nullptr != pRequestData)) {
        ShowFrame(kRequest, *pRequestData);
    }
    if (const auto pResponseData = settings.GetDiagnosticResponseData(); HOST_CHECK(nullptr != pResponseData)) {
        ShowFrame(kResponse, *pResponseData);
    }
}

void KIUTSettingDlg::ShowFrame(KControlId firstField, const KLinDiagnosticFrameData& frame) const {
    for (int index = 0; index < kFrameFields; ++index) {
        SetEditValue(InitNumberField(firstField + index, kByteRange), frame.GetByte(index));
    }
}

void KIUTSettingDlg::EnableDiagnosticFrames(bool isEnabled) const {
    for (int index = 0; index < kFrameFields; ++index) {
        Enable(kRequest + index, isEnabled);
        Enable(kResponse + index, isEnabled);
    }
}

std::optional<KIUTSettingDlg::KDiagnosticFrames> KIUTSettingDlg::ReadDiagnosticFrames() const {
    KDiagnosticFrames frames;
    // Short-circuits, so that after a refused request byte the response isn't read and no second
    // field is refused in the same attempt.
    const bool isRead = ReadFrame(kRequest, frames.mRequest) && ReadFrame(kResponse, frames.mResponse);
    return isRead ? std::optional(frames) : std::nullopt;
}

bool KIUTSettingDlg::ReadFrame(KControlId firstField, KLinDiagnosticFrameData& frame) const {
    for (int index = 0; index < kFrameFields; ++index) {
        const auto number = GetCheckedEditValue(Get<IEdit>(firstField + index), kByteRange);
        if (!number) {
            return false;
        }
        // The cast matters for a disabled field, whose number isn't held against kByteRange: 0x17F
        // is stored as 0x7F.
        frame.SetByte(index, static_cast<std::uint8_t>(*number));
    }
    return true;
}
