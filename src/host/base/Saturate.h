#pragma once

#include <cmath>
#include <concepts>
#include <limits>

/// Truncates toward zero like a cast, but gives the nearest limit where T can't hold the value, and 0 for NaN.
template <std::integral T>
T SaturatingCast(double value) {
    using KLimits = std::numeric_limits<T>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(KLimits::max())) {
        return KLimits::max();
    }
    return value <= static_cast<double>(KLimits::min()) ? KLimits::min() : static_cast<T>(value);
}

// Time stamps come from files, so sums and differences of them may leave the 64-bit range.

template <std::signed_integral T>
constexpr T SaturatingAdd(T left, std::type_identity_t<T> right) {
    T sum{};
    if (__builtin_add_overflow(left, right, &sum)) {
        return right > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return sum;
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T left, std::type_identity_t<T> right) {
    T difference{};
    if (__builtin_sub_overflow(left, right, &difference)) {
        return right < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return difference;
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T left, std::type_identity_t<T> right) {
    T product{};
    if (__builtin_mul_overflow(left, right, &product)) {
        return (left < 0) == (right < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return product;
}
