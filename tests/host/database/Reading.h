#pragma once

#include <gmock/gmock.h>

#include "host/database/DatabaseReader.h"
#include "support/Files.h"

/// Five lines, so that what a test appends starts in line 6.
inline const std::string kLdfHead = R"(LIN_description_file;
LIN_protocol_version = "2.1";
LIN_speed = 19.2 kbps;
Nodes { Master: M, 5 ms, 0.1 ms; Slaves: A, B; }
Signals { One: 1, 0, A, M; Byte: 8, 0, M, A, B; }
)";

inline TarnLib::KReadResult Parse(std::string_view text) {
    return TarnLib::ParseDatabase(text, NPathUtils::KPath("net"), "net");
}

/// A warning fails the test.
inline std::shared_ptr<const TarnLib::ILINBus> ParseClean(std::string_view text) {
    TarnLib::KReadResult result = Parse(text);
    EXPECT_THAT(result.mWarnings, testing::IsEmpty());
    return std::move(result.mpBus);
}

inline std::shared_ptr<const TarnLib::ILINBus> ReadExample(const std::string& name) {
    return ParseClean(Contents(SourceFile("examples/" + name)));
}

/// Empty if the text loads.
inline std::string ErrorOf(std::string_view text) {
    try {
        Parse(text);
        return {};
    } catch (const TarnLib::KDatabaseError& error) {
        return error.what();
    }
}

/// The names in a collection, with blanks between them.
template <typename T>
std::string Names(const TarnLib::KCollection<T>& collection) {
    std::string names;
    for (const T* pElement : collection) {
        names += (names.empty() ? "" : " ") + pElement->GetName();
    }
    return names;
}
