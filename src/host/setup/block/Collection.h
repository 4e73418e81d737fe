#pragma once

#include <algorithm>
#include <vector>

/// Base of a class whose live objects the host can list, oldest entry first.
template <typename T>
class KCollection {
public:
    KCollection(const KCollection&) = delete;
    KCollection& operator=(const KCollection&) = delete;

    static const std::vector<T*>& GetCollection() { return Objects(); }

protected:
    explicit KCollection(T* pSelf) : mpSelf(pSelf) { AddToCollection(); }
    ~KCollection() { RemoveFromCollection(); }

    void AddToCollection() {
        if (std::ranges::find(Objects(), mpSelf) == Objects().end()) {
            Objects().push_back(mpSelf);
        }
    }

    void RemoveFromCollection() { std::erase(Objects(), mpSelf); }

private:
    static std::vector<T*>& Objects() {
        // Never destroyed: objects leave from exit-time destructors.
        static auto& sObjects = *new std::vector<T*>;
        return sObjects;
    }

    T* mpSelf;
};
