#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace TarnLib {

/// Objects of a database in the order of its file. The elements are never null and belong to the database.
template <typename T>
class KCollection {
public:
    auto begin() const { return mElements.begin(); }
    auto end() const { return mElements.end(); }
    std::size_t size() const { return mElements.size(); }
    bool empty() const { return mElements.empty(); }

    /// Counts from 0; null past the end.
    const T* At(std::size_t index) const { return index < mElements.size() ? mElements[index] : nullptr; }

    /// The first element with exactly this name, or null.
    const T* Find(std::string_view name) const {
        const auto found = std::ranges::find(mElements, name, &T::GetName);
        return found != mElements.end() ? *found : nullptr;
    }

    bool Contains(const T* pElement) const { return std::ranges::find(mElements, pElement) != mElements.end(); }

    void Add(const T& element) { mElements.push_back(&element); }

private:
    std::vector<const T*> mElements;
};

}  // namespace TarnLib
