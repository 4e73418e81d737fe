/*
 * Offers the trace a capture filter for LIN events, with one main switch and four groups below it.
 * KEventFilter holds the switches and does the comparing, copying and storing; the code here first
 * checks the other filter's type or the file version. Availability follows the configured LIN
 * channels and is brought up to date at construction and whenever the control elements are
 * requested. A factory creates the filters once TQInitLINEventFilters has been called.
 */
#include "lin/trace/LINTraceEventFilter.h"

#include <new>

#include "host/archive/Persistency.h"
#include "host/base/WindowsCallbacks.h"
#include "host/base/texts/FilterTexts.h"
#include "host/setup/MBBusSystemMgr.h"

namespace {

/// Where the host finds the module that contributes the filter.
constexpr int kDelayedModuleLocation = 1;
/// The last file version without a place for predefined capture filters.
constexpr KFileVersion kLastVersionWithoutFilters = CreateVersion(4, 2, 0xFFFF);

bool HasLinChannels() {
    return KMBBusSystemMgr::Instance().GetConfiguredChannels(KBusType::kLin) != 0;
}

}  // namespace

KLINTraceEventFilter::KLINTraceEventFilter()
    : KEventFilter({NFilterText::kLinFilter, NFilterText::kLinFrames, NFilterText::kLinErrors,
                    NFilterText::kLinSleepAndWakeup, NFilterText::kLinStateEvents},
                   kDelayedModuleLocation) {
    // Element 0 is the main switch; the groups count from 1.
    KEventFilter::SetFilterControlElement(0, true);
    UpdateAvailability();
}

bool KLINTraceEventFilter::CompareFilter(const ITracePredefinedCaptureFilter& other) const {
    // A filter of another type counts as different.
    const auto* pOther = dynamic_cast<const KLINTraceEventFilter*>(&other);
    return pOther != nullptr && KEventFilter::CompareFilter(*pOther);
}

void KLINTraceEventFilter::UpdateFilterSettings(const ITracePredefinedCaptureFilter& other) {
    if (const auto* pOther = dynamic_cast<const KLINTraceEventFilter*>(&other)) {
        KEventFilter::UpdateFilterSettings(*pOther);
    }
}

bool KLINTraceEventFilter::Save(std::string& text) const {
    // Cleared first, because for old files the && skips the base class and the text must still be
    // empty. Version 4.2.0xFFFF returns false, 4.3 goes on to save.
    text.clear();
    return KPersistency::GetFileVersion() > kLastVersionWithoutFilters && KEventFilter::Save(text);
}

std::vector<KFilterControlElement> KLINTraceEventFilter::GetFilterControlElements() {
    UpdateAvailability();
    if (!IsAvailable()) {
        return {};
    }
    std::vector<KFilterControlElement> elements = GetControlElements();
    for (KFilterControlElement& element : elements) {
        // Changes the local copy only.
        element.mIsGreyed = 0;
    }
    return elements;
}

bool KLINTraceEventFilter::IsAvailable() const {
    return HasLinChannels();
}

void KLINTraceEventFilter::UpdateAvailability() {
    UpdateDelayedDllRegistration(false, HasLinChannels());
}

KLINEventTraceFilterFactory::KLINEventTraceFilterFactory()
    : KFilterFactory(TQModules::GetWindowsCallbacks().GetFilterRegistry(), KLINTraceEventFilter::kFilterKind) {}

ITracePredefinedCaptureFilter* KLINEventTraceFilterFactory::Create() {
    return new (std::nothrow) KLINTraceEventFilter;
}

void TQInitLINEventFilters() {
    // Constructed on the first call and kept until the program ends, so the registration lasts.
    static KLINEventTraceFilterFactory sFactory;
}
