// Most changes to single bytes only break a text's syntax. These keep it, and so get past the parser.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* pData, std::size_t size, std::size_t maxSize);

namespace {

// clang-format off
constexpr std::array kLimits{
    "0", "1", "2", "3", "4", "5", "7", "8", "9", "16", "17", "60", "63", "64", "65", "99", "127", "128", "255", "256",
    "3c", "3d", "ff", "0x3C", "0x3D", "65535", "65536", "2147483647", "2147483648", "4294967295", "4294967296",
    "9223372036", "9223372036854775807", "18446744073709551615", "-1", "-2147483648", "-9223372036854775808",
    "0.000001", "1e308", "1e-308", "inf", "nan"};
// clang-format on

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsInWord(char character) {
    // Setting the bit of the space turns 'A' to 'Z' into small letters and moves no other
    // character into their range.
    const char lower = static_cast<char>(character | ' ');
    return IsDigit(character) || (lower >= 'a' && lower <= 'z') || character == '_';
}

// Makes one change to a text that it only views. The same text and seed give the same result.
class KMutator {
public:
    KMutator(std::string_view text, unsigned seed) : mText(text), mRandom(seed) {}

    /// Empty where libFuzzer's own mutations are to have their turn.
    std::string Mutate() {
        // An empty text must not reach Below, which would divide by zero. Of ten choices, three go
        // to libFuzzer, three put a limit in place of a number, two copy a word over another of
        // its kind, one deletes a line and one inserts a copy of a line.
        const std::size_t choice = mText.empty() ? 0 : Below(10);
        if (choice < 3) {
            return {};
        }
        if (choice < 6) {
            return Replace(PickWord(/*isNumber=*/true), kLimits[Below(kLimits.size())]);
        }
        if (choice < 8) {
            const bool isNumber = Below(4) == 0;
            return Replace(PickWord(isNumber), PickWord(isNumber));
        }
        const std::string_view line = PickLine();
        return choice == 8 ? Replace(line, {}) : Replace(line.substr(0, 0), Below(2) == 0 ? line : PickLine());
    }

private:
    std::size_t Below(std::size_t limit) { return mRandom() % limit; }

    /// The first of its kind behind a random place, or else the empty end of the text.
    std::string_view PickWord(bool isNumber) {
        // Skips the rest of a word that the place falls into, so that no word is picked in part.
        const auto* pEnd = std::find_if_not(mText.begin() + Below(mText.size()), mText.end(), &IsInWord);
        for (;;) {
            const auto* pBegin = std::find_if(pEnd, mText.end(), &IsInWord);
            pEnd = std::find_if_not(pBegin, mText.end(), &IsInWord);
            // The first character decides: "0x3C" is a number, "ff" is not. With no match left
            // both pointers are at the end, and Replace then appends.
            if (pBegin == pEnd || IsDigit(*pBegin) == isNumber) {
                return {pBegin, pEnd};
            }
        }
    }

    std::string_view PickLine() {
        const std::size_t place = Below(mText.size());
        // In "ab\ncd\n" place 4 gives begin 3 and the line "cd\n". In the first line rfind finds
        // nothing, and npos + 1 wraps to 0.
        const std::size_t begin = mText.substr(0, place).rfind('\n') + 1;
        return mText.substr(begin, std::min(mText.find('\n', place), mText.size()) + 1 - begin);
    }

    std::string Replace(std::string_view part, std::string_view substitute) const {
        // The part must be a view into mText, since its address gives the offset.
        return std::string(mText).replace(part.data() - mText.data(), part.size(), substitute);
    }

    std::string_view mText;
    std::mt19937 mRandom;
};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* pData, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    char* pText = reinterpret_cast<char*>(pData);
    const std::string mutated = KMutator({pText, size}, seed).Mutate();
    // The result is a string of its own, so it can overwrite the input; what exceeds maxSize is
    // cut off. Deleting the only line also leaves it empty, and libFuzzer then mutates the
    // untouched input.
    return mutated.empty() ? LLVMFuzzerMutate(pData, size, maxSize) : mutated.copy(pText, maxSize);
}
