#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/ResourceTexts.h"

/// One switch of a predefined capture filter as its dialog lists it. Element 0 stands for the filter as a whole.
struct KFilterControlElement {
    KTextId mTextId;
    std::string mText;
    std::int32_t mEnabled = 1;  ///< Non-zero is enabled.
    /// Whether the dialog shows the element greyed; the filter clears it for the elements that it hands out.
    std::int32_t mIsGreyed = 0;
};

/// What the trace asks of a capture filter that a bus module contributes.
class ITracePredefinedCaptureFilter {
public:
    virtual ITracePredefinedCaptureFilter* Clone() const = 0;
    /// Deletes the filter, which came from the module's allocation.
    virtual void Destroy() = 0;
    /// Whether both have the same settings.
    virtual bool CompareFilter(const ITracePredefinedCaptureFilter& other) const = 0;
    /// Takes the settings of `other`, a filter of the same kind.
    virtual void UpdateFilterSettings(const ITracePredefinedCaptureFilter& other) = 0;
    /// False, with the settings unchanged, for a text that isn't one of this filter.
    virtual bool Load(std::string_view text) = 0;
    /// False if nothing could be written.
    virtual bool Save(std::string& text) const = 0;
    virtual bool IsEnabled() const = 0;
    /// Empty while the filter has nothing to offer.
    virtual std::vector<KFilterControlElement> GetFilterControlElements() = 0;
    /// False for an index that the filter hasn't.
    virtual bool SetFilterControlElement(std::size_t index, bool isEnabled) = 0;
    virtual bool IsAvailable() const = 0;

protected:
    virtual ~ITracePredefinedCaptureFilter() = default;
};

/// Frees a filter through Destroy.
struct KFilterDeleter {
    void operator()(ITracePredefinedCaptureFilter* pFilter) const {
        if (pFilter != nullptr) {
            pFilter->Destroy();
        }
    }
};
using KCaptureFilterPtr = std::unique_ptr<ITracePredefinedCaptureFilter, KFilterDeleter>;

/// The host's common part of a predefined filter: its control elements, their states and their text form.
class KEventFilter {
public:
    /// One element for each text; all start enabled. The location names the module that contributes the filter, for a
    /// host that loads modules on demand; this one has them loaded from the start and doesn't keep it.
    KEventFilter(std::initializer_list<KTextId> textIds, int delayedModuleLocation);

    bool CompareFilter(const KEventFilter& other) const;
    void UpdateFilterSettings(const KEventFilter& other);

    /// The states of the elements in their order, "1 0 1".
    bool Save(std::string& text) const;
    /// Takes a text of Save with as many states as there are elements.
    bool Load(std::string_view text);

    /// Whether the filter as a whole is switched on.
    bool IsEnabled() const { return IsElementEnabled(0); }
    bool IsElementEnabled(std::size_t index) const;
    bool SetFilterControlElement(std::size_t index, bool isEnabled);
    std::vector<KFilterControlElement>& GetControlElements() { return mElements; }
    const std::vector<KFilterControlElement>& GetControlElements() const { return mElements; }

    /// Where the module that contributes the filter is loaded late, tells the host whether it can offer the filter.
    void UpdateDelayedDllRegistration(bool isRegistered, bool isAvailable);
    bool IsRegisteredAvailable() const { return mIsAvailable; }

private:
    std::vector<KFilterControlElement> mElements;
    bool mIsAvailable = false;
};

class IFilterFactory {
public:
    /// Null if the filter can't be made.
    virtual ITracePredefinedCaptureFilter* Create() = 0;

protected:
    ~IFilterFactory() = default;
};

/// The trace's predefined capture filters: a factory for each kind, and the filter that the trace applies.
class KFilterRegistry {
public:
    /// A second factory of the same kind is refused.
    bool RegisterFilterFactory(int kind, IFilterFactory& factory);
    void UnregisterFilterFactory(int kind, const IFilterFactory& factory);
    bool HasFactory(int kind) const { return mFactories.contains(kind); }

    /// A new filter of the kind, or null without a factory.
    KCaptureFilterPtr CreateFilter(int kind) const;

    /// The filter that the trace applies, made on first use; null without a factory.
    ITracePredefinedCaptureFilter* GetCaptureFilter(int kind);

    /// Drops the filters in use, so that the next ones start from their defaults.
    void ResetCaptureFilters() { mFilters.clear(); }

private:
    std::map<int, IFilterFactory*> mFactories;
    std::map<int, KCaptureFilterPtr> mFilters;
};

/// A factory for the filter class `Filter`, registered for its kind as long as it lives.
template <typename Filter>
class KFilterFactory : public IFilterFactory {
public:
    KFilterFactory(KFilterRegistry& registry, int kind) : mRegistry(registry), mKind(kind) {
        mRegistry.RegisterFilterFactory(mKind, *this);
    }
    KFilterFactory(const KFilterFactory&) = delete;
    KFilterFactory& operator=(const KFilterFactory&) = delete;
    virtual ~KFilterFactory() { mRegistry.UnregisterFilterFactory(mKind, *this); }

private:
    KFilterRegistry& mRegistry;
    int mKind;
};
