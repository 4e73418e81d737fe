#pragma once

#include <optional>
#include <string>

#include "host/database/VellumEventMgr.h"

/// A reference to a database symbol that looks itself up again whenever the databases change.
class KNotifiableObject : private KVellumChangedEvent {
public:
    enum class KReason { kIdChanged = 1, kNameChanged = 2, kRemoved = 128 };

    /// Whoever uses the reference.
    class IClient {
    public:
        virtual void OnSymbolChanged(KReason reason) = 0;
        /// How the user knows the client, such as "the filter of block Trace".
        virtual std::string GetDescription() const = 0;

    protected:
        ~IClient() = default;
    };

    virtual ~KNotifiableObject() = default;

    virtual void Notify() = 0;

    /// Borrowed; null for none.
    void SetClient(IClient* pClient) { mpClient = pClient; }

protected:
    explicit KNotifiableObject(bool isNotified) {
        if (isNotified) {
            mRegistration.emplace(static_cast<KVellumChangedEvent&>(*this), kAfterAllCaches);
        }
    }
    /// A client uses one particular object, so it is neither copied nor replaced.
    KNotifiableObject(const KNotifiableObject& other) : KNotifiableObject(other.mRegistration.has_value()) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is assigned.
    KNotifiableObject& operator=(const KNotifiableObject& /*other*/) { return *this; }

    const IClient* GetClient() const { return mpClient; }
    void NotifyClient(KReason reason) const {
        if (mpClient != nullptr) {
            mpClient->OnSymbolChanged(reason);
        }
    }

private:
    static constexpr int kAfterAllCaches = -1;

    void OnVellumChanged() override { Notify(); }

    std::optional<KVellumRegistratorHelper> mRegistration;
    IClient* mpClient = nullptr;
};
