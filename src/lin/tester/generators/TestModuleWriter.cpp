#include "lin/tester/generators/TestModuleWriter.h"

#include <algorithm>
#include <array>

#include <boost/algorithm/string/erase.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <fmt/format.h>

#include "host/base/Text.h"

namespace SlaveConformanceTester {
namespace {

bool IsForbiddenControl(unsigned char byte) {
    return byte < ' ' && byte != '\t' && byte != '\n' && byte != '\r';
}

/// The bytes that EscapeText may change: controls, bytes outside ASCII, markup, and the quote of an attribute.
constexpr std::array<bool, 256> kNeedsEscape = [] {
    std::array<bool, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte < ' ' || byte >= 0x80 || byte == '&' || byte == '<' || byte == '>' || byte == '"';
    }
    return table;
}();

/// Most texts of a test module are plain names and numbers, which go out as they are. Each byte is looked up in a
/// table, as a module holds a great many of them.
bool IsPlain(std::string_view bytes) {
    return std::ranges::none_of(bytes, [](char byte) { return kNeedsEscape[static_cast<unsigned char>(byte)]; });
}

std::string EscapeText(std::string_view bytes) {
    if (IsPlain(bytes)) {
        return std::string(bytes);
    }
    std::string text = ToUtf8(bytes);
    std::erase_if(text, IsForbiddenControl);
    boost::erase_all(text, "\xEF\xBF\xBE");  // U+FFFE
    boost::erase_all(text, "\xEF\xBF\xBF");  // U+FFFF
    boost::replace_all(text, "&", "&amp;");
    boost::replace_all(text, "<", "&lt;");
    boost::replace_all(text, ">", "&gt;");
    return text;
}

std::string FormatAttributes(KTestModuleWriter::KAttributes attributes) {
    std::string text;
    for (const auto& [name, value] : attributes) {
        if (IsPlain(value)) {
            text.append(" ").append(name).append("=\"").append(value).append("\"");
        } else {
            text += fmt::format(R"( {}="{}")", name, boost::replace_all_copy(EscapeText(value), "\"", "&quot;"));
        }
    }
    return text;
}

}  // namespace

std::string BuildIndexedName(std::string_view prefix, std::int32_t index, std::string_view suffix) {
    return fmt::format("{}{}{}", prefix, index == kNoIndex ? "" : std::to_string(index), suffix);
}

KTestModuleWriter::KTestModuleWriter(KChannel channel)
    : mNamespace(fmt::format("LINSlaveConformanceTest{}", channel)) {}

void KTestModuleWriter::WriteTestModuleHeader(std::string_view protocolVersion) {
    WriteLine(R"(<?xml version="1.0" encoding="utf-8"?>)");
    WriteLine("<!-- Generated LIN Conformance Test XML Specification by Korvan Labs -->");
    Open("testmodule", {{"title", "LIN Slave Conformance Tests"},
                        {"version", protocolVersion},
                        {"xmlns", "http://example.org/Tessaro/TestModule/1.16"}});
}

void KTestModuleWriter::Open(std::string_view element, KAttributes attributes) {
    WriteLine(fmt::format("<{}{}>", element, FormatAttributes(attributes)));
    mIndentation.Increase();
}

void KTestModuleWriter::Close(std::string_view element) {
    mIndentation.Decrease();
    WriteLine(fmt::format("</{}>", element));
}

void KTestModuleWriter::WriteVariable(std::string_view name, std::string_view type, std::string_view initial,
                                      std::string_view value) {
    Open("sysvardef", {{"name", name}, {"type", type}, {"default", initial}, {"namespace", mNamespace}});
    WriteLine(EscapeText(value));
    Close("sysvardef");
}

void KTestModuleWriter::WriteVariable(std::string_view name, std::string_view type, std::string_view initial,
                                      double value) {
    WriteVariable(name, type, initial, fmt::format("{:g}", value));
}

void KTestModuleWriter::WriteIndexedVariable(std::string_view prefix, std::int32_t index,
                                             const KFrameVariables& frame) {
    WriteVariable(BuildIndexedName(prefix, index, "ID"), "int", "0", frame.mId);
    WriteVariable(BuildIndexedName(prefix, index, "Length"), "int", "8", frame.mLength);
    WriteVariable(BuildIndexedName(prefix, index, "ConfigPos"), "int", "8", frame.mPosition);
    WriteVariable(BuildIndexedName(prefix, index, "MsgID"), "int", "8", frame.mMessageId);
}

void KTestModuleWriter::WriteParameter(std::string_view name, std::string_view type, std::string_view value) {
    WriteLine(fmt::format("<taslparam{}>{}</taslparam>", FormatAttributes({{"name", name}, {"type", type}}),
                          EscapeText(value)));
}

void KTestModuleWriter::WriteTestFunction(std::string_view name, std::string_view title) {
    WriteLine(fmt::format("<tasltestfunction{} />", FormatAttributes({{"name", name}, {"title", title}})));
}

void KTestModuleWriter::WriteLine(std::string_view line) {
    mIndentation.Write(mText);
    mText.append(line).append("\r\n");
}

}  // namespace SlaveConformanceTester
