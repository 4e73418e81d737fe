#include "lin/tester/generators/GeneratorMessages.h"

#include <fmt/format.h>

#include "host/base/GUICallbacks.h"
#include "lin/base/Initialization.h"

namespace SlaveConformanceTester {
namespace {

void Show(KSeverity severity, std::string_view line) {
    TQAssertInitializedLinDll();
    WriteOutput(KOutputPage::kSystem, severity, line);
    TQModules::GetGUICallbacks().Refresh();
}

}  // namespace

void ILINXmlGenerator::NotifyErrorOnGeneratingXMLSpec(std::string_view prefix, std::string_view text) {
    Show(KSeverity::kError, fmt::format("{}: {}. {}", prefix, text, LoadResourceText(NGeneratorText::kErrorSuffix)));
}

void ILINXmlGenerator::NotifyWarningOnGeneratingXMLSpec(std::string_view prefix, std::string_view text) {
    Show(KSeverity::kWarning, fmt::format("{}: {}", prefix, text));
}

void KGeneratorMessages::NotifyWarning(KChannel channel, std::string_view text) const {
    Write(KSeverity::kWarning, fmt::format("LIN{}: {}", channel, text));
}

void KGeneratorMessages::NotifySuccess(KChannel channel, std::string_view nodeName) const {
    Write(KSeverity::kInformation, KResStr(NGeneratorText::kGenerated).Format(channel, nodeName));
}

void KGeneratorMessages::Write(KSeverity severity, const std::string& text) const {
    Show(severity, mMessagePrefix.empty() ? text : mMessagePrefix + ": " + text);
}

}  // namespace SlaveConformanceTester
