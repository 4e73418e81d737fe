#pragma once

#include <istream>
#include <string>
#include <utility>

// The old text forms are words and decimal numbers, separated by white space.

/// Unlike `>>`, it keeps the value when the read fails.
template <typename T>
bool ReadToken(std::istream& stream, T& value) {
    if (T token{}; stream >> token) {
        value = std::move(token);
    }
    return !stream.fail();
}

/// Empty when the read fails.
inline std::string ReadWord(std::istream& stream) {
    std::string word;
    stream >> word;
    return word;
}
