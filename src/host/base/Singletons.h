#pragma once

#include <memory>

#include "host/base/Check.h"

/// Base of a service that is made on first use and lives until the process exits. T befriends it to keep its
/// constructor private.
template <typename T>
class KSingletonBase {
public:
    static T& GetInstance() {
        static T sInstance;
        return sInstance;
    }
};

namespace NSingletons {

using KDestroyFunction = void (*)();

void RegisterDestructableSingleton(KDestroyFunction destroy);

/// The host's orderly shut-down: calls the registered functions, newest first.
void DestroySingletons();

namespace NDetail {

/// Argument of a singleton's constructor that only its creator can make.
class KConstructionTag {
    KConstructionTag() = default;

    template <typename>
    friend class KDefaultSingletonCreator;
};

template <typename T>
class KDefaultSingletonCreator {
public:
    static void CreateInstance(KDestroyFunction destroy) {
        auto pInstance = std::make_unique<T>(KConstructionTag{});
        // Made after the object, so that at exit it goes before the statics that the constructor has used.
        static const KExitGuard sExitGuard;
        sInstance = pInstance.release();
        RegisterDestructableSingleton(destroy);
    }

    static void DestroyInstance() {
        delete sInstance;
        sInstance = nullptr;
    }

    static bool IsInstanceCreated() { return sInstance != nullptr; }
    static T& GetCreatedInstance() { return *sInstance; }

private:
    struct KExitGuard {
        ~KExitGuard() { DestroyInstance(); }
    };

    static inline T* sInstance = nullptr;
};

template <typename T>
class KDefaultDetectDestruction {
protected:
    static void CheckNotDestructed() { HOST_CHECK(!sDestructed); }
    static void SetDestructed() { sDestructed = true; }

private:
    static inline bool sDestructed = false;
};

/// Takes no lock: the first request has to come before other threads ask.
template <typename T>
class KDestructableSingletonSelector : public KDefaultSingletonCreator<T>, public KDefaultDetectDestruction<T> {
    using KCreator = KDefaultSingletonCreator<T>;
    using KDetector = KDefaultDetectDestruction<T>;

public:
    /// A request after the shut-down is reported and gets a new object.
    static T& GetInstance() {
        if (!KCreator::IsInstanceCreated()) {
            KDetector::CheckNotDestructed();
            KCreator::CreateInstance(&Destruct);
        }
        return KCreator::GetCreatedInstance();
    }

    static void Destruct() {
        KDetector::CheckNotDestructed();
        KCreator::DestroyInstance();
        KDetector::SetDestructed();
    }
};

}  // namespace NDetail
}  // namespace NSingletons

/// Base of a service that is made on first use and destroyed in the host's shut-down, or else at exit. T has a public
/// constructor that takes an NSingletons::NDetail::KConstructionTag.
template <typename T>
class KDestructableSingletonBase : public NSingletons::NDetail::KDestructableSingletonSelector<T> {};
