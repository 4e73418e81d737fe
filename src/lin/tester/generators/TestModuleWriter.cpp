/*
 * Builds the XML text of a test module in one string, which grows line by line and isn't written
 * to disk here. Each start tag raises the indentation and each end tag lowers it, so callers have
 * to close elements in the reverse order of opening them. Values and attribute values are first
 * looked up byte by byte, and only those that may need a change take the slower way through
 * conversion and escaping. Names of elements and attributes go out as they are, so they must
 * already be valid XML names.
 */
#include "lin/tester/generators/TestModuleWriter.h"

#include <algorithm>
#include <array>

#include <boost/algorithm/string/erase.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <fmt/format.h>

#include "host/base/Text.h"

namespace SlaveConformanceTester {
namespace {

// Takes an unsigned char because a plain char may be signed: a UTF-8 byte such as 0xC3 would then
// be negative, count as less than a space and be erased.
bool IsForbiddenControl(unsigned char byte) {
    return byte < ' ' && byte != '\t' && byte != '\n' && byte != '\r';
}

/// The bytes that EscapeText may change: controls, bytes outside ASCII, markup, and the quote of an attribute.
constexpr std::array<bool, 256> kNeedsEscape = [] {
    std::array<bool, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        // Tab, CR and LF are marked too, though EscapeText keeps them; such a text only takes the
        // slower way. Bytes from 0x80 are marked because one byte alone doesn't tell whether the
        // text is valid UTF-8.
        table[byte] = byte < ' ' || byte >= 0x80 || byte == '&' || byte == '<' || byte == '>' || byte == '"';
    }
    return table;
}();

/// Most texts of a test module are plain names and numbers, which go out as they are. Each byte is looked up in a
/// table, as a module holds a great many of them.
bool IsPlain(std::string_view bytes) {
    return std::ranges::none_of(bytes, [](char byte) { return kNeedsEscape[static_cast<unsigned char>(byte)]; });
}

/// As UTF-8 with the markup escaped and without what XML forbids.
std::string EscapeText(std::string_view bytes) {
    // The conversion comes first, as the steps below look for UTF-8 sequences.
    std::string text = ToUtf8(bytes);
    std::erase_if(text, IsForbiddenControl);
    boost::erase_all(text, "\xEF\xBF\xBE");  // U+FFFE
    boost::erase_all(text, "\xEF\xBF\xBF");  // U+FFFF
    // The ampersand has to be first, or it would escape the entities made below: "a<b&c" becomes
    // "a<b&amp;c" and then "a&lt;b&amp;c".
    boost::replace_all(text, "&", "&amp;");
    boost::replace_all(text, "<", "&lt;");
    boost::replace_all(text, ">", "&gt;");
    return text;
}

/// Appends the bytes as the text of an element.
void AppendText(std::string& text, std::string_view bytes) {
    if (IsPlain(bytes)) {
        text.append(bytes);
    } else {
        text.append(EscapeText(bytes));
    }
}

/// Appends ` name="value"` for each of them.
void AppendAttributes(std::string& text, KTestModuleWriter::KAttributes attributes) {
    for (const auto& [name, value] : attributes) {
        text.append(1, ' ').append(name).append("=\"");
        if (IsPlain(value)) {
            text.append(value);
        } else {
            // Quotes are replaced after EscapeText, which would otherwise turn "&quot;" into
            // "&amp;quot;".
            text.append(boost::replace_all_copy(EscapeText(value), "\"", "&quot;"));
        }
        text.append(1, '"');
    }
}

}  // namespace

// Only -1 is left out. 0 is an index like others, and another negative number would appear with
// its sign.
std::string BuildIndexedName(std::string_view prefix, std::int32_t index, std::string_view suffix) {
    return fmt::format("{}{}{}", prefix, index == kNoIndex ? "" : std::to_string(index), suffix);
}

// The namespace is fixed here, so another channel needs a new writer.
KTestModuleWriter::KTestModuleWriter(KChannel channel)
    : mNamespace(fmt::format("LINSlaveConformanceTest{}", channel)) {}

// Needs a writer without text, as an XML declaration has to stand at the very start of a document.
void KTestModuleWriter::WriteTestModuleHeader(std::string_view protocolVersion) {
    WriteLine(R"(<?xml version="1.0" encoding="utf-8"?>)");
    WriteLine("<!-- Generated LIN Conformance Test XML Specification by Korvan Labs -->");
    Open("testmodule", {{"title", "LIN Slave Conformance Tests"},
                        {"version", protocolVersion},
                        {"xmlns", "http://example.org/Tessaro/TestModule/1.16"}});
}

void KTestModuleWriter::Open(std::string_view element, KAttributes attributes) {
    StartLine().append(1, '<').append(element);
    AppendAttributes(mText, attributes);
    mText.append(">\r\n");
    // Raised only after the start tag, so that the tag keeps the level of its parent's content and
    // the children go two spaces deeper.
    mIndentation.Increase();
}

void KTestModuleWriter::Close(std::string_view element) {
    // Lowered before the line starts, which puts the end tag in the column of its start tag.
    mIndentation.Decrease();
    StartLine().append("</").append(element).append(">\r\n");
}

// The value stands on a line of its own, so the element's text includes the indentation and line
// ends around it.
void KTestModuleWriter::WriteVariable(std::string_view name, std::string_view type, std::string_view initial,
                                      std::string_view value) {
    Open("sysvardef", {{"name", name}, {"type", type}, {"default", initial}, {"namespace", mNamespace}});
    AppendText(StartLine(), value);
    mText.append("\r\n");
    Close("sysvardef");
}

void KTestModuleWriter::WriteVariable(std::string_view name, std::string_view type, std::string_view initial,
                                      double value) {
    WriteVariable(name, type, initial, fmt::format("{:g}", value));
}

// A frame without a message ID is written with 65535, the value of kNoMessageId, and not with the
// default.
void KTestModuleWriter::WriteIndexedVariable(std::string_view prefix, std::int32_t index,
                                             const KFrameVariables& frame) {
    WriteVariable(BuildIndexedName(prefix, index, "ID"), "int", "0", frame.mId);
    WriteVariable(BuildIndexedName(prefix, index, "Length"), "int", "8", frame.mLength);
    WriteVariable(BuildIndexedName(prefix, index, "ConfigPos"), "int", "8", frame.mPosition);
    WriteVariable(BuildIndexedName(prefix, index, "MsgID"), "int", "8", frame.mMessageId);
}

// Unlike a variable, the value directly touches its tags, so no white space is added to it.
void KTestModuleWriter::WriteParameter(std::string_view name, std::string_view type, std::string_view value) {
    StartLine().append("<taslparam");
    AppendAttributes(mText, {{"name", name}, {"type", type}});
    mText.append(1, '>');
    AppendText(mText, value);
    mText.append("</taslparam>\r\n");
}

void KTestModuleWriter::WriteTestFunction(std::string_view name, std::string_view title) {
    StartLine().append("<tasltestfunction");
    AppendAttributes(mText, {{"name", name}, {"title", title}});
    mText.append(" />\r\n");
}

// Doesn't escape, so it is meant for finished markup only.
void KTestModuleWriter::WriteLine(std::string_view line) {
    StartLine().append(line).append("\r\n");
}

// Adds no line end before the indentation; whoever wrote last must have ended the line.
std::string& KTestModuleWriter::StartLine() {
    mIndentation.Write(mText);
    return mText;
}

}  // namespace SlaveConformanceTester
