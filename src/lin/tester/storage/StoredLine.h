#pragma once

#include <functional>
#include <istream>
#include <iterator>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/base/BasedFileName.h"

namespace SlaveConformanceTester {

/// One item of a stored line, in both directions. It borrows the field that it is made for.
class KStoredItem {
public:
    /// A flag, a number or an enumerator. A field keeps its value if none can be read for it.
    template <typename T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    KStoredItem(T& field)
        : mWrite([&field](std::ostream& stream) { stream << static_cast<KNumber<T>>(field); }),
          mRead([&field](std::istream& stream) {
              if (KNumber<T> value{}; stream >> value) {
                  field = static_cast<T>(value);
              }
          }) {}

    KStoredItem(KBasedFileName& field)
        : mWrite([&field](std::ostream& stream) { field.WriteToCfgStream(stream); }),
          mRead([&field](std::istream& stream) { field.ReadFromCfgStream(stream); }) {}

    /// A text takes the whole line, blanks included. One with a line end in it has no stored form, so it is damaged and
    /// could not be stored again.
    KStoredItem(std::string& field)
        : mWrite([&field](std::ostream& stream) { stream << field; }), mRead([&field](std::istream& stream) {
              if (std::string text(std::istreambuf_iterator<char>(stream), {});
                  text.find_first_of("\r\n") == std::string::npos) {
                  field = std::move(text);
              }
          }) {}

    /// Always written as `value`; on reading, any T is taken and dropped.
    template <typename T>
    static KStoredItem Fixed(const T& value) {
        return {[value](std::ostream& stream) { stream << value; },
                [](std::istream& stream) {
                    T dropped{};
                    stream >> dropped;
                }};
    }

    void Write(std::ostream& stream) const { mWrite(stream); }
    void Read(std::istream& stream) const { mRead(stream); }

private:
    template <typename T>
    using KNumber =
        typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

    KStoredItem(std::function<void(std::ostream&)> write, std::function<void(std::istream&)> read)
        : mWrite(std::move(write)), mRead(std::move(read)) {}

    std::function<void(std::ostream&)> mWrite;
    std::function<void(std::istream&)> mRead;
};

/// A line of the configuration stream: its items, with one blank between them.
struct KStoredLine {
    int mFirstVersion;
    std::vector<KStoredItem> mItems;

    /// Says whether the line is there, from the lines before it. Empty for a line that always is.
    std::function<bool()> mIsPresent = {};

    // Run around the parsing of a line that the host has delivered. Either may be empty.
    std::function<void()> mBeforeParsing = {};
    std::function<void()> mAfterParsing = {};

    bool IsIn(int version) const;

    /// False if the host refuses the line, as it does one that is too long.
    bool Write() const;

    /// Stops at the first item that can't be read. A line that is missing is reported and changes nothing.
    void Read() const;
};

}  // namespace SlaveConformanceTester
