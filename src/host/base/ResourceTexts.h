#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/printf.h>

/// Number of a text in the host's resources. The named ones are in host/base/texts, a header for each area.
enum class KTextId : int {};

/// The wording of one area's texts. A table enters them into the resources when the host's library is loaded.
class KResourceTable {
public:
    KResourceTable(std::initializer_list<std::pair<KTextId, std::string_view>> texts);
};

/// Empty for an unknown id.
std::string_view LoadResourceText(KTextId id);

/// A string that starts out as one of the host's texts.
template <typename Char>
class KResStrT : public std::basic_string<Char> {
public:
    explicit KResStrT(KTextId id) : std::basic_string<Char>(LoadResourceText(id)) {}

    /// The text as a printf format, filled with `arguments`.
    template <typename... Arguments>
    std::basic_string<Char> Format(const Arguments&... arguments) const {
        return fmt::sprintf(this->c_str(), arguments...);
    }
};

using KResStr = KResStrT<char>;
