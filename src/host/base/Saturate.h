#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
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

// The time in ns from one event to a later one, never negative. The two differ in what a time of 0 or below means.

/// 0 unless both are known and `end` follows `start`; a time stamp that was never taken is 0 or below. Two positive
/// times can't overflow their difference.
constexpr std::int64_t TimeBetween(std::int64_t start, std::int64_t end) {
    return start > 0 && end > start ? end - start : 0;
}

/// For times that are always known, such as the clock's now or the end of a busy span, where 0 is the measurement's
/// start: 0 where `end` comes first.
constexpr std::int64_t TimeUntil(std::int64_t start, std::int64_t end) {
    return std::max<std::int64_t>(SaturatingSubtract(end, start), 0);
}
