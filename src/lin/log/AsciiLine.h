#pragma once

#include <charconv>
#include <cstring>
#include <span>
#include <string>
#include <utility>

#include "host/log/LogLine.h"
#include "lin/event/LinEvent.h"
#include "lin/log/LoggedFields.h"
#include "lin/log/PrintFormat.h"

/// "Li" for channel 1, else "L" and the number; "L*" above 64.
std::string_view FormatAsciiChannel(KChannel channel);

/// "error" for a value that is no model.
std::string_view ChecksumModelToString(KLinChecksumModel model);

/// `lead`, the field's text, a blank and `value`: a field as the writer puts it.
template <KPrintFormat lead, const KLoggedField& field, KPrintFormat value = "">
inline constexpr KPrintFormat<lead.mText.size() + field.mText.size() + 1 + value.mText.size()> kFieldFormat{
    lead.GetText(), field.mText, " ", value.GetText()};

/// Writes the fields of an event's log line one after the other, and never beyond the buffer. The formats are those
/// of printf, but cost nothing at run time and ignore the locale. An integer's type decides on its size and sign.
class KAsciiLine {
public:
    /// Blanks the buffer, writes the time field and has `writeFields` add the rest. A line that a name makes too
    /// long is written with the identifier instead, so that no field is lost.
    template <typename WriteFields>
    static void Compose(KLogLine& buffer, KLogFormat format, std::int64_t time, const KLinEvent& event,
                        WriteFields writeFields) {
        KAsciiLine line(buffer, format, time, event);
        writeFields(line);
        if (line.mIsCut && format.mPrintMode == KPrintMode::kSymbolic) {
            Compose(buffer, {KPrintMode::kNumeric, format.mNumberBase}, time, event, writeFields);
        }
    }

    /// The channel's text.
    std::string_view Channel() const { return FormatAsciiChannel(mChannel); }
    bool IsHex() const { return mFormat.mNumberBase != KNumberBase::kDecimal; }

    /// What the database calls the frame. Empty if it has no name for it, and in the numeric mode.
    std::string FindFrameName(std::uint8_t id, const KLinSubIdentifier& subIdentifier) const;

    template <KPrintFormat format, typename... Arguments>
    void Print(const Arguments&... arguments) {
        static_assert(format.GetPiece(sizeof...(Arguments)).mConversion == '\0', "an argument is missing");
        [&]<std::size_t... n>(std::index_sequence<n...>) {
            ((PutText<format, n>(), PutArgument<format.GetPiece(n)>(arguments)), ...);
        }(std::index_sequence_for<Arguments...>{});
        PutText<format, sizeof...(Arguments)>();
    }

    /// In the format of the line's number base.
    template <KPrintFormat hexFormat, KPrintFormat decimalFormat, typename... Arguments>
    void PrintInBase(const Arguments&... arguments) {
        IsHex() ? Print<hexFormat>(arguments...) : Print<decimalFormat>(arguments...);
    }

    /// The same for the few fields that take a base other than the two known ones for decimal.
    template <KPrintFormat hexFormat, KPrintFormat decimalFormat, typename... Arguments>
    void PrintInExactBase(const Arguments&... arguments) {
        mFormat.mNumberBase == KNumberBase::kHexadecimal ? Print<hexFormat>(arguments...)
                                                         : Print<decimalFormat>(arguments...);
    }

    /// The head of a line about a frame: the formats take the channel, the identifier or the name, and `rest`.
    template <KPrintFormat hexFormat, KPrintFormat decimalFormat, KPrintFormat symbolicFormat, typename... Rest>
    void PrintHead(std::uint8_t id, const KLinSubIdentifier& subIdentifier, const Rest&... rest) {
        if (const std::string name = FindFrameName(id, subIdentifier); !name.empty()) {
            Print<symbolicFormat>(Channel(), name, rest...);
        } else {
            PrintInBase<hexFormat, decimalFormat>(Channel(), id, rest...);
        }
    }

    /// The label, then the time in seconds.
    template <KPrintFormat label>
    void PrintTime(std::int64_t time) {
        Print<label>();
        if (HasRoom(kMaxTimeTextLength)) {
            mpNext += printTimeFast(mpNext, time);
        }
    }

    std::size_t GetColumn() const { return kMaxLogLineLength - GetRoom(); }

    /// Leaves blanks up to the column, unless that is passed already.
    void SkipTo(std::size_t column) { Claim(column - std::min(column, GetColumn())); }

    /// Ends the line here. Otherwise it runs in blanks to the end of the buffer.
    void Terminate() { *mpNext = '\0'; }

private:
    KAsciiLine(KLogLine& buffer, KLogFormat format, std::int64_t time, const KLinEvent& event);

    std::size_t GetRoom() const { return static_cast<std::size_t>(mpEnd - mpNext); }

    bool HasRoom(std::size_t length) {
        if (length > GetRoom()) [[unlikely]] {
            mIsCut = true;
            return false;
        }
        return true;
    }

    /// The next `length` blanks of the line, or null if there are not so many.
    char* Claim(std::size_t length) { return HasRoom(length) ? std::exchange(mpNext, mpNext + length) : nullptr; }

    /// Room for `length` characters within a field of the piece's width.
    template <auto piece>
    char* ClaimField(std::size_t length) {
        const std::size_t width = std::max(length, piece.mWidth);
        char* pField = Claim(width);
        return pField == nullptr || piece.mIsLeftAligned ? pField : pField + (width - length);
    }

    template <KPrintFormat format, std::size_t n>
    void PutText() {
        constexpr auto kPiece = format.GetPiece(n);
        if (char* pText = Claim(kPiece.mTextLength)) {
            std::memcpy(pText, &format.mText[kPiece.mTextStart], kPiece.mTextLength);
        }
    }

    template <auto piece>
    void PutString(std::string_view text) {
        if (char* pField = ClaimField<piece>(text.size())) {
            text.copy(pField, text.size());
        }
    }

    template <auto piece>
    void PutArgument(std::string_view text) {
        static_assert(piece.mConversion == 's' && piece.mPrecision == 0);
        PutString<piece>(text);
    }

    template <auto piece, std::floating_point T>
    void PutArgument(T value) {
        static_assert(piece.mConversion == 'f' || piece.mConversion == 'g');
        constexpr int kDecimals = piece.mPrecision != 0 ? piece.mPrecision : 6;
        constexpr auto kStyle = piece.mConversion == 'f' ? std::chars_format::fixed : std::chars_format::general;
        std::array<char, std::numeric_limits<double>::max_exponent10 + 3 + kDecimals> text;
        PutString<piece>({text.data(), std::to_chars(text.begin(), text.end(), double{value}, kStyle, kDecimals).ptr});
    }

    template <auto piece, std::integral T>
    void PutArgument(T value) {
        static_assert(piece.mConversion == 'd' ||
                      (std::is_unsigned_v<T> && std::string_view("uxX").find(piece.mConversion) != std::string::npos));
        constexpr unsigned kBase = piece.mConversion == 'x' || piece.mConversion == 'X' ? 16 : 10;
        constexpr std::string_view kDigits = piece.mConversion == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        using KMagnitude = std::make_unsigned_t<decltype(+value)>;

        const bool isNegative = std::cmp_less(+value, 0);
        KMagnitude magnitude = isNegative ? -static_cast<KMagnitude>(value) : static_cast<KMagnitude>(value);
        std::size_t count = 1;
        for (KMagnitude rest = magnitude / kBase; rest != 0; rest /= kBase) {
            ++count;
        }
        count = std::max(count, piece.mPrecision);
        if (char* pField = ClaimField<piece>(count + (isNegative ? 1 : 0))) {
            if (isNegative) {
                *pField++ = '-';
            }
            for (; count > 0; magnitude /= kBase) {
                pField[--count] = kDigits[magnitude % kBase];
            }
        }
    }

    char* mpNext;
    char* mpEnd;
    KLogFormat mFormat;
    KChannel mChannel;
    bool mIsCut = false;
};
