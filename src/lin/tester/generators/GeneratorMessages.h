#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "host/base/Types.h"
#include "host/base/WriteWindow.h"
#include "host/base/texts/GeneratorTexts.h"
#include "lin/tester/generators/ILINXmlGenerator.h"

namespace SlaveConformanceTester {

/// The lines of one generation in the write window. Errors and plain warnings begin with ": " if the prefix is empty;
/// the other two don't.
class KGeneratorMessages {
public:
    explicit KGeneratorMessages(std::string prefix) : mMessagePrefix(std::move(prefix)) {}

    /// Always false, for the step that fails to return.
    template <typename... Arguments>
    bool Error(KTextId text, const Arguments&... arguments) const {
        ILINXmlGenerator::NotifyErrorOnGeneratingXMLSpec(mMessagePrefix, KResStr(text).Format(arguments...));
        return false;
    }

    template <typename... Arguments>
    void Warning(KTextId text, const Arguments&... arguments) const {
        ILINXmlGenerator::NotifyWarningOnGeneratingXMLSpec(mMessagePrefix, KResStr(text).Format(arguments...));
    }

    /// A warning that names the channel.
    void NotifyWarning(KChannel channel, std::string_view text) const;

    void NotifySuccess(KChannel channel, std::string_view nodeName) const;

private:
    void Write(KSeverity severity, const std::string& text) const;

    std::string mMessagePrefix;
};

}  // namespace SlaveConformanceTester
