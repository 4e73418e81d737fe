/*
 * Gives the numbers that tie the tester's layouts, controls, bitmap and help topics together.
 * Several dialogs reuse one control id for the same setting, so the id alone doesn't tell which
 * dialog is meant. Template and control ids share one run of numbers without a duplicate, and the
 * sections below don't follow its order, so a new id has to be compared with the whole list.
 */
#pragma once

#include "host/windows/Ids.h"

// The conformance tester's page and its dialogs.

namespace NTesterTemplate {

inline constexpr KTemplateId kPage{10600};
inline constexpr KTemplateId kLin13{10658};
inline constexpr KTemplateId kLin20{10616};
inline constexpr KTemplateId kLin21{10660};
inline constexpr KTemplateId kJ2602{10691};
inline constexpr KTemplateId kReset{10667};
inline constexpr KTemplateId kJ2602Reset{10668};
inline constexpr KTemplateId kTester{10652};
inline constexpr KTemplateId kJ2602Tester{10653};

}  // namespace NTesterTemplate

namespace NTesterHelp {

// The four IUT topics have the numbers of their templates, but the page and the two topics below
// don't, so a help id can't be derived from a template id.
inline constexpr KHelpId kPage{14924};
inline constexpr KHelpId kLin13{10658};
inline constexpr KHelpId kLin20{10616};
inline constexpr KHelpId kLin21{10660};
inline constexpr KHelpId kJ2602{10691};
// Equals the number of the button kResetHelp, not that of a reset template. kTester matches
// kTesterHelp in the same way.
inline constexpr KHelpId kReset{10682};
inline constexpr KHelpId kTester{10657};

}  // namespace NTesterHelp

namespace NTesterControl {

// The page
inline constexpr KControlId kNetwork{10603};
inline constexpr KControlId kNcfPath{10604};
inline constexpr KControlId kBrowseNcf{10605};
// The button has no caption; its picture has an id of its own, kEditNcfBitmap.
inline constexpr KControlId kEditNcf{10606};
inline constexpr KControlId kSlaveNode{10607};
inline constexpr KControlId kIUTSettings{10608};
inline constexpr KControlId kResetSettings{10609};
inline constexpr KControlId kUseLdf{10610};
inline constexpr KControlId kUseNcf{10611};
inline constexpr KControlId kProtocol{10612};
inline constexpr KControlId kUseIso17987{10613};
inline constexpr KControlId kTesterSettings{10615};
inline constexpr KBitmapId kEditNcfBitmap{23604};

// Several IUT dialogs
inline constexpr KControlId kInterbyteSpaces{10617};
inline constexpr KControlId kWakeUpSequences{10618};
// Each override box belongs to the edit field named after it. While the box is clear, the value of
// the database counts.
inline constexpr KControlId kOverrideNad{10619};
inline constexpr KControlId kNad{10620};
inline constexpr KControlId kOverrideVariant{10621};
inline constexpr KControlId kVariant{10622};
inline constexpr KControlId kOverrideSupplier{10623};
inline constexpr KControlId kSupplier{10624};
inline constexpr KControlId kOverrideFunction{10625};
inline constexpr KControlId kFunction{10626};
// Asks the tester to assign new identifiers before the test, whereas kReconfigurable states that
// the slave is able to take them.
inline constexpr KControlId kReconfigure{10628};
inline constexpr KControlId kAssignNad{10631};
inline constexpr KControlId kConditionalChangeNad{10633};
// The ids up to 10642 are taken by the other request bytes and 10644 to 10650 by those of the
// response, although no name shows it.
inline constexpr KControlId kRequest{10635};   ///< The first of eight, one for each byte.
inline constexpr KControlId kResponse{10643};  ///< Likewise.
inline constexpr KControlId kIUTHelp{10651};

// LIN 1.3
inline constexpr KControlId kWakeUpDelimiter{10659};

// LIN 2.0
inline constexpr KControlId kReconfigurable{10627};
inline constexpr KControlId kAssignFrameIdResponse{10630};
inline constexpr KControlId kAssignNadResponse{10632};
inline constexpr KControlId kConditionalChangeNadResponse{10634};

// LIN 2.1 and later
inline constexpr KControlId kServicesFile{10601};
inline constexpr KControlId kBrowseServicesFile{10602};
inline constexpr KControlId kSaveConfiguration{10629};
inline constexpr KControlId kDeviceClass1{10661};
inline constexpr KControlId kDeviceClass2{10662};
inline constexpr KControlId kUnconfigured{10663};
inline constexpr KControlId kPreconfigured{10664};
inline constexpr KControlId kFullyConfigured{10665};
inline constexpr KControlId kEditServicesFile{10666};

// SAE J2602
inline constexpr KControlId kAutobauding{10692};
inline constexpr KControlId kHardwareDnn{10693};
inline constexpr KControlId kSoftwareDnn{10694};
// Only for J2602. The box with the same caption in the LIN 2.0 dialog is kReconfigurable.
inline constexpr KControlId kAssignFrameId{10696};
inline constexpr KControlId kSleepTimeout{10697};
inline constexpr KControlId kOverrideSleepTimeout{10698};
inline constexpr KControlId kJ2602Help{10699};

// Reset
inline constexpr KControlId kPowerOffTime{10674};
// Belongs to the software reset, while the power-off time and the start-up time belong to the
// power cycle.
inline constexpr KControlId kBusIdleTime{10675};
inline constexpr KControlId kInitTime{10676};
inline constexpr KControlId kSupplyVoltage{10677};
inline constexpr KControlId kSleepDetection{10678};
inline constexpr KControlId kSleepCurrent{10679};
inline constexpr KControlId kAwakeCurrent{10680};
inline constexpr KControlId kLowPowerTime{10681};
inline constexpr KControlId kResetHelp{10682};
inline constexpr KControlId kResetMethod{10683};
inline constexpr KControlId kRelayModule{10684};
inline constexpr KControlId kOutputChannel{10685};
// Only the J2602 form of the reset dialog has this box.
inline constexpr KControlId kBusLevelAdjustment{10688};

// Tester settings
inline constexpr KControlId kAddTrace{10654};
inline constexpr KControlId kTraceWindow{10656};
inline constexpr KControlId kTesterHelp{10657};
inline constexpr KControlId kScopeTrigger{10686};
inline constexpr KControlId kScopeTriggerSnapshot{10687};
// This box, its snapshot box and the external bus load appear only in the J2602 form of the tester
// settings.
inline constexpr KControlId kScopeVerification{10689};
inline constexpr KControlId kScopeVerificationSnapshot{10690};
inline constexpr KControlId kExternalBusLoad{10695};

}  // namespace NTesterControl
