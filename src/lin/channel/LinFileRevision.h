#pragma once

#include <cstdint>
#include <string_view>

/// Revision of an LDF or an NCF.
class LinFileRevision {
public:
    enum class KSource : std::int32_t { kLdf = 1, kNcf = 2 };

    virtual ~LinFileRevision() = default;

    std::uint8_t GetMajorVersion() const { return mMajor; }
    std::uint8_t GetMinorVersion() const { return mMinor; }
    std::uint8_t GetSubVersion() const { return mSub; }

    KSource GetVersionSource() const { return mSource; }
    void SetVersionSource(KSource source) { mSource = source; }

private:
    friend bool ParseLinFileRevision(LinFileRevision& revision, std::string_view text);

    std::uint8_t mMajor = 0;
    std::uint8_t mMinor = 0;
    std::uint8_t mSub = 0;
    KSource mSource = KSource::kLdf;
};

/// Reads one to three dotted numbers. A text of any other shape changes nothing. A number outside 0..255 gives false
/// too, but the other numbers are stored.
bool ParseLinFileRevision(LinFileRevision& revision, std::string_view text);
