#pragma once

#include <array>
#include <bit>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

enum class KScanStyle {
    kWords,   ///< As a standard stream reads: white space separates, and a number ends where its digits do.
    kTokens,  ///< Commas separate too, and a number has to be a whole token.
};

/// Reads words and numbers from a line that it borrows. A failed read sets the error state, which stays. Replay
/// spends most of its time here, so the common cases are inline and nothing is copied.
template <KScanStyle style>
class KLineScanner {
public:
    static constexpr bool kSkipsCommas = style == KScanStyle::kTokens;

    explicit KLineScanner(std::string_view line)
        : mpBegin(line.data()), mpNext(mpBegin), mpEnd(mpBegin + line.size()) {}

    bool Error() const { return mHasFailed; }
    /// Whether no word is left.
    bool End() const { return FindWord() == mpEnd; }
    bool EndOrError() const { return Error() || End(); }

    /// How many characters have been read.
    std::size_t GetPosition() const { return static_cast<std::size_t>(mpNext - mpBegin); }
    /// All from the next word on.
    std::string_view GetRest() const { return {FindWord(), mpEnd}; }

    /// 10 or 16.
    void SetIntegerMode(int base) { mIsHex = base == 16; }

    /// Empty at the end.
    std::string_view PeekNextString() const {
        const char* pWord = FindWord();
        const char* pEnd = pWord;
        while (!EndsWord(pEnd)) {
            ++pEnd;
        }
        return {pWord, pEnd};
    }

    /// Whether these words come next, spaced as they are given.
    bool NextIs(std::string_view words) const { return StandAt(FindWord(), words); }

    /// Takes them if they do.
    [[gnu::always_inline]] bool Accept(std::string_view words) {
        const char* pWord = FindWord();
        const bool isThere = StandAt(pWord, words);
        mpNext = isThere ? pWord + words.size() : pWord;
        return isThere;
    }

    /// Reads the items in turn. A literal stands for its words, however they are spaced; all else is a variable to
    /// read into. False if a word differs or the error state is set. The items after such a one are taken too.
    template <typename... Items>
    [[gnu::always_inline]] bool Match(Items&&... items) {
        bool isMatch = true;
        ((isMatch &= MatchItem(items)), ...);
        return isMatch && !mHasFailed;
    }

    KLineScanner& operator>>(std::string_view& word) {
        word = PeekNextString();
        mpNext = word.data() + word.size();
        mHasFailed |= word.empty();
        return *this;
    }

    /// Fails for a number that T can't hold.
    template <std::integral T>
    [[gnu::always_inline]] KLineScanner& operator>>(T& value) {
        const char* pFirst = FindWord();
        const KDigits digits = mIsHex ? ScanDigits<16>(pFirst) : ScanDigits<10>(pFirst);
        if (digits.mCount >= 1 && digits.mCount <= kSafeDigits && std::in_range<T>(digits.mValue) &&
            EndsNumber(pFirst + digits.mCount)) [[likely]] {
            value = static_cast<T>(digits.mValue);
            mpNext = pFirst + digits.mCount;
            return *this;
        }
        return ReadAnyNumber(value, mIsHex ? 16 : 10);
    }

    KLineScanner& operator>>(double& value) {
        const char* pFirst = FindWord();
        const KDigits whole = ScanDigits<10>(pFirst);
        if (const char* pPoint = pFirst + whole.mCount; pPoint != mpEnd && *pPoint == '.') {
            const KDigits all = ScanDigits<10>(pPoint + 1, whole.mValue);
            // The quotient of two exact doubles is rounded correctly.
            if (whole.mCount >= 1 && whole.mCount + all.mCount <= kSafeDigits && EndsWord(pPoint + 1 + all.mCount)) {
                value = static_cast<double>(all.mValue) / kPowersOfTen[all.mCount];
                mpNext = pPoint + 1 + all.mCount;
                return *this;
            }
        }
        return ReadAnyNumber(value);
    }

    /// Takes a number that has up to nine digits before the point and just nine after it, and gives it times 10^9.
    /// Any other text is left where it is.
    [[gnu::always_inline]] std::optional<std::int64_t> AcceptNineDecimals() {
        constexpr std::ptrdiff_t kDecimals = 9;
        const char* pFirst = FindWord();
        const KDigits whole = ScanDigits<10>(pFirst);
        const char* pPoint = pFirst + whole.mCount;
        if (whole.mCount < 1 || whole.mCount > kDecimals || mpEnd - pPoint <= kDecimals || *pPoint != '.') {
            return std::nullopt;
        }
        const unsigned tenths = DigitValue<10>(pPoint[1]);
        const std::optional<std::uint32_t> rest = ParseEightDigits(pPoint + 2);
        if (tenths >= 10 || !rest || !EndsWord(pPoint + 1 + kDecimals)) {
            return std::nullopt;
        }
        mpNext = pPoint + 1 + kDecimals;
        return static_cast<std::int64_t>((whole.mValue * 10 + tenths) * 100'000'000 + *rest);
    }

private:
    struct KDigits {
        std::uint64_t mValue;  ///< Has wrapped round if there are too many.
        std::size_t mCount;
    };

    /// So many fit into 64 bits in either base, and into a double's mantissa as decimals.
    static constexpr std::size_t kSafeDigits = 15;
    static constexpr std::array<double, kSafeDigits> kPowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};

    // What a character is: the value of a digit, or one of these.
    static constexpr std::uint8_t kSeparator = 0xFF;
    static constexpr std::uint8_t kOther = 0xFE;
    static constexpr auto kCharacters = [] {
        std::array<std::uint8_t, 256> characters{};
        characters.fill(kOther);
        for (std::uint8_t value = 0; value < 16; ++value) {
            characters["0123456789abcdef"[value]] = characters["0123456789ABCDEF"[value]] = value;
        }
        for (const char separator : std::string_view(kSkipsCommas ? " \t\n\v\f\r," : " \t\n\v\f\r")) {
            characters[separator] = kSeparator;
        }
        return characters;
    }();

    static bool IsSeparator(char character) { return kCharacters[static_cast<std::uint8_t>(character)] == kSeparator; }

    /// `base` or more for what is no digit.
    template <unsigned base>
    static unsigned DigitValue(char character) {
        const auto code = static_cast<std::uint8_t>(character);
        return base == 10 ? code - unsigned{'0'} : kCharacters[code];
    }

    /// All eight at once, as the bytes of one word: neighbours are joined into pairs, fours and the whole.
    static std::optional<std::uint32_t> ParseEightDigits(const char* pText) {
        static_assert(std::endian::native == std::endian::little);
        constexpr std::uint64_t kEachByte = 0x0101'0101'0101'0101;
        std::uint64_t digits = 0;
        std::memcpy(&digits, pText, sizeof digits);
        digits ^= '0' * kEachByte;
        if (((digits | (digits + (0x80 - 10) * kEachByte)) & 0x80 * kEachByte) != 0) {
            return std::nullopt;
        }
        digits = (digits * 10 + (digits >> 8)) & 0x00FF'00FF'00FF'00FF;
        digits = (digits * 100 + (digits >> 16)) & 0x0000'FFFF'0000'FFFF;
        return static_cast<std::uint32_t>(digits * 10'000 + (digits >> 32));
    }

    [[gnu::always_inline]] const char* FindWord() const {
        const char* pWord = mpNext;
        while (pWord != mpEnd && IsSeparator(*pWord)) {
            ++pWord;
        }
        return pWord;
    }

    bool EndsWord(const char* pText) const { return pText == mpEnd || IsSeparator(*pText); }
    bool EndsNumber(const char* pText) const { return style == KScanStyle::kWords || EndsWord(pText); }

    [[gnu::always_inline]] bool StandAt(const char* pText, std::string_view words) const {
        return std::cmp_greater_equal(mpEnd - pText, words.size()) &&
               std::memcmp(pText, words.data(), words.size()) == 0 && EndsWord(pText + words.size());
    }

    /// The digits are appended to those of `value`.
    template <unsigned base>
    [[gnu::always_inline]] KDigits ScanDigits(const char* pFirst, std::uint64_t value = 0) const {
        const char* pDigit = pFirst;
        for (; pDigit != mpEnd && DigitValue<base>(*pDigit) < base; ++pDigit) {
            value = value * base + DigitValue<base>(*pDigit);
        }
        return {value, static_cast<std::size_t>(pDigit - pFirst)};
    }

    /// For signs, exponents, long numbers and failures.
    template <typename T, typename... Base>
    [[gnu::noinline]] KLineScanner& ReadAnyNumber(T& value, Base... base) {
        const std::string_view word = PeekNextString();
        const char* pWordEnd = word.data() + word.size();
        const bool hasPlus = word.starts_with('+') && !word.starts_with("+-");
        T number{};
        const auto [pEnd, error] = std::from_chars(word.data() + (hasPlus ? 1 : 0), pWordEnd, number, base...);
        if (error == std::errc{} && EndsNumber(pEnd)) {
            value = number;
            mpNext = pEnd;
        } else {
            mHasFailed = true;
            mpNext = pWordEnd;
        }
        return *this;
    }

    template <std::size_t size>
    [[gnu::always_inline]] bool MatchItem(const char (&words)[size]) {
        return Accept({words, size - 1}) || MatchWordByWord({words, size - 1});
    }

    template <typename Variable>
    [[gnu::always_inline]] bool MatchItem(Variable& variable) {
        *this >> variable;
        return true;
    }

    [[gnu::noinline]] bool MatchWordByWord(std::string_view words) {
        bool isMatch = true;
        for (KLineScanner<KScanStyle::kWords> expected(words); !expected.End();) {
            std::string_view expectedWord;
            std::string_view word;
            expected >> expectedWord;
            *this >> word;
            isMatch &= word == expectedWord;
        }
        return isMatch;
    }

    const char* mpBegin;
    const char* mpNext;
    const char* mpEnd;
    bool mIsHex = false;
    bool mHasFailed = false;
};

using KWordStream = KLineScanner<KScanStyle::kWords>;

namespace ssReplacement {

using StrStreamReplacement = KLineScanner<KScanStyle::kTokens>;

}  // namespace ssReplacement
