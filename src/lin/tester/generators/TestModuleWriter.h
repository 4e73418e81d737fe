#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "host/base/Types.h"

namespace SlaveConformanceTester {

class KXmlIndentation {
public:
    void Increase() { ++mLevel; }
    void Decrease() { mLevel -= mLevel > 0 ? 1 : 0; }
    void Write(std::string& text) const { text.append(std::size_t{2} * mLevel, ' '); }

private:
    std::uint32_t mLevel = 0;
};

/// What the test library has to know to send or expect a frame.
struct KFrameVariables {
    static constexpr std::uint32_t kNoMessageId = 0xFFFF;

    std::uint32_t mId = 0;
    std::uint32_t mLength = 0;
    std::uint32_t mPosition = 0;  ///< Among the IUT's configurable frames.
    std::uint32_t mMessageId = kNoMessageId;
};

inline constexpr std::int32_t kNoIndex = -1;

/// "FramePubUC", 0, "ID" gives "FramePubUC0ID". kNoIndex is left out.
std::string BuildIndexedName(std::string_view prefix, std::int32_t index, std::string_view suffix);

/// Builds the text of a test module, with CR LF line ends. It is well-formed UTF-8 XML whatever bytes it is given:
/// those that aren't UTF-8 are taken as Latin-1, and characters that XML forbids are dropped.
class KTestModuleWriter {
public:
    using KAttributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    /// The variables go into the namespace of this channel.
    explicit KTestModuleWriter(KChannel channel);

    /// Leaves the element "testmodule" open.
    void WriteTestModuleHeader(std::string_view protocolVersion);

    void Open(std::string_view element, KAttributes attributes = {});
    void Close(std::string_view element);

    /// The type and the default are the test library's and need not suit the value: baud rates are "int" but double.
    void WriteVariable(std::string_view name, std::string_view type, std::string_view initial, std::string_view value);
    void WriteVariable(std::string_view name, std::string_view type, std::string_view initial, double value);

    template <std::integral T>
    void WriteVariable(std::string_view name, std::string_view type, std::string_view initial, T value) {
        WriteVariable(name, type, initial, std::to_string(value));
    }

    void WriteIndexedVariable(std::string_view prefix, std::int32_t index, const KFrameVariables& frame);
    void WriteParameter(std::string_view name, std::string_view type, std::string_view value);
    void WriteTestFunction(std::string_view name, std::string_view title);

    const std::string& GetText() const { return mText; }

private:
    void WriteLine(std::string_view line);
    /// Indents a new line and gives the text to append it to.
    std::string& StartLine();

    std::string mNamespace;
    KXmlIndentation mIndentation;
    std::string mText;
};

}  // namespace SlaveConformanceTester
