#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/trace/CaptureFilter.h"

/// Which LIN events the trace shows: a flag for each group of events, under a switch for the filter as a whole.
class KLINTraceEventFilter final : public KEventFilter, public ITracePredefinedCaptureFilter {
public:
    /// The number of each flag is the index of its control element.
    enum EFilterFlags : std::int32_t { kFrames = 1, kErrors = 2, kSleepAndWakeup = 3, kStateEvents = 4 };

    /// Under which the trace finds the filter.
    static constexpr int kFilterKind = 12;

    KLINTraceEventFilter();

    ITracePredefinedCaptureFilter* Clone() const override { return new KLINTraceEventFilter(*this); }
    void Destroy() override { delete this; }
    bool CompareFilter(const ITracePredefinedCaptureFilter& other) const override;
    void UpdateFilterSettings(const ITracePredefinedCaptureFilter& other) override;
    bool Load(std::string_view text) override { return KEventFilter::Load(text); }
    /// Files before version 4.3 have no place for the filter: they get an empty text.
    bool Save(std::string& text) const override;
    bool IsEnabled() const override { return KEventFilter::IsEnabled(); }
    /// None while the configuration has no LIN channel.
    std::vector<KFilterControlElement> GetFilterControlElements() override;
    bool SetFilterControlElement(std::size_t index, bool isEnabled) override {
        return KEventFilter::SetFilterControlElement(index, isEnabled);
    }
    /// Whether the configuration has LIN channels.
    bool IsAvailable() const override;

    /// Both the filter and the flag have to be switched on.
    bool IsFlagEnabled(EFilterFlags flag) const { return KEventFilter::IsEnabled() && IsElementEnabled(flag); }

private:
    KLINTraceEventFilter(const KLINTraceEventFilter&) = default;
    ~KLINTraceEventFilter() override = default;

    void UpdateAvailability();
};

/// Registers itself for the LIN filter's kind while it lives.
class KLINEventTraceFilterFactory final : public KFilterFactory<KLINTraceEventFilter> {
public:
    KLINEventTraceFilterFactory();

    /// Null if the filter can't be allocated.
    ITracePredefinedCaptureFilter* Create() override;
};

extern "C" {
/// Installs the LIN capture filter's factory; the first call does it, later ones nothing.
void TQInitLINEventFilters();
}
