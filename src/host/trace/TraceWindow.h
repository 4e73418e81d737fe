#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "host/measurement/EventClone.h"
#include "host/trace/HLSystem.h"
#include "host/trace/TraceHighlighting.h"
#include "host/trace/TraceRuntime.h"

class KGeneralEvent;

/// The trace's high-level event tree: the bus systems that the modules registered, with the user's colours.
class KTraceEventTree final : public ITraceHighlightingService {
public:
    /// Installed with the windows callbacks on first use, so the systems that wait there come over.
    static KTraceEventTree& Instance();

    void RegisterSystem(std::unique_ptr<KTNHLSystem> pSystem) override;
    bool ApplyHighlighting(KTraceControlLineDisplayAttributes& attributes, int systemType, int category) override;

    /// Null for a type that no module registered.
    KTNHLSystem* FindSystem(int systemType) const;

private:
    KTraceEventTree() = default;

    std::vector<std::unique_ptr<KTNHLSystem>> mSystems;
};

/// How a trace window keeps its lines: one line for each event, the oldest dropped beyond a limit, or one line for
/// each kind of event (channel, type and identifier), updated in place by the newest.
enum class KTraceWindowMode : std::uint8_t { kScrolling, kUpdateInPlace };

/// The lines of a trace window, with the data that the bus modules attach to them.
class KTraceWindow final : public ITraceRuntime {
public:
    struct KLine {
        KEventClone mEvent;
        ITraceLineEventSpecificData* mpData = nullptr;  ///< Owned by the window, unless its module holds it.
    };

    /// In scrolling mode the window holds at most `capacity` lines.
    KTraceWindow(KTraceWindowMode mode, std::size_t capacity);
    KTraceWindow(const KTraceWindow&) = delete;
    KTraceWindow& operator=(const KTraceWindow&) = delete;
    ~KTraceWindow() override;

    /// At the start of a measurement: forgets the lines and what the modules know of earlier events.
    void Clear();

    /// Shows the event if the capture filters let it through; false if not.
    bool Add(const KGeneralEvent& event);
    /// For the events that the filters keep out of the lines but that the user has asked for, such as transport
    /// messages.
    void AddWithoutFilters(const KGeneralEvent& event);

    const std::deque<KLine>& GetLines() const { return mLines; }
    /// Drops the oldest line.
    void PopFront();
    /// Whether nothing that the line shows waits for a later event.
    static bool IsComplete(const KLine& line);

    void SetTimeMode(KTraceTimeMode mode) { mTimeMode = mode; }
    /// A new cell of the line's column.
    KTraceCell GetCell(const KLine& line, KTraceControlColumn column) const;
    /// What the cell shows, at the end of `text`.
    void AppendText(const KLine& line, KTraceControlColumn column, std::string& text) const;

    const std::vector<KEventClone>& GetTraceBox() const { return mTraceBox; }

    // ITraceRuntime
    void AddToTraceBox(const ITraceLine& line) override;
    int GetPredefinedCaptureFilter(int kind, ITracePredefinedCaptureFilter*& pFilter) override;

private:
    struct KExtenderDeleter {
        void operator()(ITraceLineEventSpecificDataExtender* pExtender) const;
    };
    using KKey = std::tuple<std::uint16_t, std::uint16_t, std::uint32_t, std::uint32_t>;

    /// The window lets go of the data; its module deletes it if it still holds it.
    static void Release(ITraceLineEventSpecificData* pData);
    static KKey KeyOf(const KGeneralEvent& event);

    KTraceWindowMode mMode;
    std::size_t mCapacity;
    KTraceTimeMode mTimeMode = KTraceTimeMode::kAbsolute;
    std::unique_ptr<ITraceLineEventSpecificDataExtender, KExtenderDeleter> mpExtender;
    std::deque<KLine> mLines;
    std::map<KKey, std::size_t> mLineOfKey;  ///< Update in place only.
    std::vector<KEventClone> mTraceBox;
};
