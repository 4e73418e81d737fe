#pragma once

#include <cstdint>

/// The keys that windows tell apart.
enum class KKey : std::uint8_t { kOther, kSpace, kEnter, kEscape, kF1, kF9 };

struct KKeyStroke {
    KKey mKey;
    bool mIsDown;
    bool mIsSystemKey;  ///< Alt is held.
};

/// In screen coordinates.
struct KPoint {
    int mX;
    int mY;
};

/// In screen coordinates; the right and the bottom edge lie outside.
struct KRect {
    bool IsEmpty() const { return mRight <= mLeft || mBottom <= mTop; }

    int mLeft;
    int mTop;
    int mRight;
    int mBottom;
};
