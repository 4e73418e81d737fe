#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

/// A printf format that is taken apart while compiling. It knows the flags "-" and "0", width and precision.
template <std::size_t size>
struct KPrintFormat {
    /// A run of plain text and the conversion after it.
    struct KPiece {
        std::size_t mTextStart = 0;
        std::size_t mTextLength = 0;
        char mConversion = '\0';  ///< None in the last piece.
        bool mIsLeftAligned = false;
        std::size_t mWidth = 0;
        std::size_t mPrecision = 0;  ///< For an integer, the least number of digits.
    };

    consteval KPrintFormat(const char (&text)[size]) {  // NOLINT(google-explicit-constructor): stands for a literal.
        std::ranges::copy(text, mText.begin());
    }

    /// The parts one after the other; `size` has to be their length and one.
    consteval explicit KPrintFormat(std::initializer_list<std::string_view> parts) {
        auto next = mText.begin();
        for (const std::string_view part : parts) {
            next = std::ranges::copy(part, next).out;
        }
    }

    /// Without the NUL.
    consteval std::string_view GetText() const { return {mText.data(), size - 1}; }

    /// The text and the conversion of the nth argument.
    consteval KPiece GetPiece(std::size_t n) const {
        std::size_t position = 0;
        KPiece piece = ParsePiece(position);
        for (; n > 0; --n) {
            piece = ParsePiece(position);
        }
        return piece;
    }

    std::array<char, size> mText{};

private:
    constexpr KPiece ParsePiece(std::size_t& position) const {
        const auto accept = [&](char character) {
            if (mText[position] != character) {
                return false;
            }
            ++position;
            return true;
        };
        const auto readNumber = [&] {
            std::size_t number = 0;
            for (; mText[position] >= '0' && mText[position] <= '9'; ++position) {
                number = number * 10 + static_cast<std::size_t>(mText[position] - '0');
            }
            return number;
        };

        KPiece piece{.mTextStart = position};
        for (; mText[position] != '%' && mText[position] != '\0'; ++position) {
            ++piece.mTextLength;
        }
        if (accept('%')) {
            piece.mIsLeftAligned = accept('-');
            const bool padsWithZeros = accept('0');
            piece.mWidth = readNumber();
            piece.mPrecision = accept('.') ? readNumber() : padsWithZeros ? piece.mWidth : 0;
            while (accept('l')) {
            }
            piece.mConversion = mText[position++];
        }
        return piece;
    }
};
