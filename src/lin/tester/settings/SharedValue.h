#pragma once

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

namespace SlaveConformanceTester {

/// A member that its owner hands out by shared pointer, and that is yet copied as a value: no two owners share it.
template <typename T>
class KSharedValue {
public:
    /// Holds nothing.
    KSharedValue() = default;
    explicit KSharedValue(const T& value) { Set(value); }

    KSharedValue(const KSharedValue& other) {
        if (other.mpValue) {
            Set(*other.mpValue);
        }
    }

    KSharedValue& operator=(const KSharedValue&) = delete;

    const boost::shared_ptr<T>& Get() const { return mpValue; }

    /// Pointers handed out before keep the old value.
    void Set(const T& value) { mpValue = boost::make_shared<T>(value); }
    void Reset() { mpValue.reset(); }

private:
    boost::shared_ptr<T> mpValue;
};

}  // namespace SlaveConformanceTester
