#pragma once

/// Hears of changes to the global parameters, such as the number base, for as long as it lives.
class KGlobalOptionChanged {
public:
    KGlobalOptionChanged(const KGlobalOptionChanged&) = delete;
    KGlobalOptionChanged& operator=(const KGlobalOptionChanged&) = delete;

    /// For whoever has changed them.
    static void NotifyAll();

protected:
    KGlobalOptionChanged();
    virtual ~KGlobalOptionChanged();

    virtual void OnGlobalOptionChanged() = 0;
};
