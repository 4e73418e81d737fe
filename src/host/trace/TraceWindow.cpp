/*
 * Keeps the lines of a trace window, each a clone of an event with optional event-specific data,
 * and the event tree that colours them. An event passes the filters in Add, then AddWithoutFilters
 * either appends a line or, when updating in place, refreshes the line with the same key. The
 * event counters are told of each clone that enters or leaves the lines. Event-specific data can
 * be referenced by both the window and the extender, so it is given up through Release.
 */
#include "host/trace/TraceWindow.h"

#include <algorithm>

#include "host/base/LINCallbacks.h"
#include "host/base/WindowsCallbacks.h"
#include "host/measurement/GeneralEvent.h"
#include "host/trace/CaptureFilter.h"
#include "host/trace/EventCounters.h"
#include "host/trace/EventSpecificData.h"

KTraceEventTree& KTraceEventTree::Instance() {
    // The initialiser runs once, so the tree is registered with the callbacks exactly once, before
    // the first caller gets it.
    static KTraceEventTree* const spTree = [] {
        static KTraceEventTree sTree;
        TQModules::GetWindowsCallbacks().SetTraceHighlighting(&sTree);
        return &sTree;
    }();
    return *spTree;
}

void KTraceEventTree::RegisterSystem(std::unique_ptr<KTNHLSystem> pSystem) {
    // Null is dropped here, which lets FindSystem dereference every entry.
    if (pSystem) {
        mSystems.push_back(std::move(pSystem));
    }
}

bool KTraceEventTree::ApplyHighlighting(KTraceControlLineDisplayAttributes& attributes, int systemType, int category) {
    const KTNHLSystem* pSystem = FindSystem(systemType);
    KTNEventHLInfo item;
    // The order matters: the null test guards the calls after it, and the group flag is read only
    // once the item has been filled.
    if (pSystem == nullptr || !pSystem->IsEnabled() || !pSystem->GetItemHilighting(category, item) || item.mIsGroup) {
        return false;
    }
    // A colour that isn't in use leaves the attribute as it was, and the result is still true.
    if (item.mIsTextColorUsed != 0) {
        attributes.mTextColor = item.mTextColor;
    }
    if (item.mIsBackgroundColorUsed != 0) {
        attributes.mBackgroundColor = item.mBackgroundColor;
    }
    return true;
}

KTNHLSystem* KTraceEventTree::FindSystem(int systemType) const {
    // If two systems share a type, the one registered first is found.
    const auto found = std::ranges::find(mSystems, systemType, &KTNHLSystem::GetSysType);
    return found != mSystems.end() ? found->get() : nullptr;
}

void KTraceWindow::KExtenderDeleter::operator()(ITraceLineEventSpecificDataExtender* pExtender) const {
    // The extender was created by the LIN callbacks, so it goes back to them instead of being
    // deleted here.
    if (TQModules::ILINCallbacks* pCallbacks = TQModules::GetLINCallbacks()) {
        pCallbacks->DestroyTraceExtender(pExtender);
    }
}

// At least one line is kept: with a capacity of 0, a scrolling window would drop each line right
// after adding it.
KTraceWindow::KTraceWindow(KTraceWindowMode mode, std::size_t capacity)
    : mMode(mode), mCapacity(std::max<std::size_t>(capacity, 1)) {
    KTraceEventTree::Instance();
    if (TQModules::ILINCallbacks* pCallbacks = TQModules::GetLINCallbacks()) {
        mpExtender.reset(pCallbacks->CreateTraceExtender());
    }
}

KTraceWindow::~KTraceWindow() {
    // The lines go before the extender is shut down, since Release asks their data whether the
    // extender still refers to it.
    while (!mLines.empty()) {
        PopFront();
    }
    if (mpExtender) {
        mpExtender->Deinitialize();
    }
}

void KTraceWindow::Clear() {
    while (!mLines.empty()) {
        PopFront();
    }
    mLineOfKey.clear();
    KEventCountersProtocol::GetInstance().Reset();
    if (mpExtender) {
        mpExtender->Initialize();
    }
}

bool KTraceWindow::Add(const KGeneralEvent& event) {
    if (event.ShallBeShown(this) == 0) {
        return false;
    }
    AddWithoutFilters(event);
    return true;
}

void KTraceWindow::AddWithoutFilters(const KGeneralEvent& event) {
    ITraceLineEventSpecificData* pData = nullptr;
    if (event.SupportsEventSpecificData() != 0) {
        pData = event.CreateEventSpecificData(mpExtender.get(), nullptr, 1);
        if (pData != nullptr) {
            pData->SetIsReferencedFromTrace(true);
        }
    }
    if (mMode == KTraceWindowMode::kUpdateInPlace) {
        // A new key gets the index that push_back fills below; the third distinct key gets 2. The
        // indices stay valid because lines of this mode are never dropped singly.
        const auto [found, isNew] = mLineOfKey.try_emplace(KeyOf(event), mLines.size());
        if (!isNew) {
            KLine& line = mLines[found->second];
            // Must come before the assignment, while the old clone is still there to be passed.
            KEventCountersProtocol::GetInstance().Forget(*line.mEvent);
            line.mEvent = event.DoClone();
            KEventCountersProtocol::GetInstance().Count(event, *line.mEvent);
            if (line.mpData != nullptr) {
                // The line keeps its data object, which takes over from the new one; the new one
                // is then released. A line without data adopts the new object instead.
                line.mpData->OnUpdate(pData);
                Release(pData);
            } else {
                line.mpData = pData;
            }
            return;
        }
    }
    mLines.push_back({event.DoClone(), pData});
    KEventCountersProtocol::GetInstance().Count(event, *mLines.back().mEvent);
    if (mMode == KTraceWindowMode::kScrolling && mLines.size() > mCapacity) {
        PopFront();
    }
}

void KTraceWindow::PopFront() {
    if (mLines.empty()) {
        return;
    }
    Release(mLines.front().mpData);
    KEventCountersProtocol::GetInstance().Forget(*mLines.front().mEvent);
    mLines.pop_front();
    if (mMode == KTraceWindowMode::kUpdateInPlace) {
        // Only Clear and the destructor drop lines of this mode, and they drop them all.
        mLineOfKey.clear();
    }
}

bool KTraceWindow::IsComplete(const KLine& line) {
    // A line counts as complete once the extender no longer refers to its data.
    return line.mpData == nullptr || !line.mpData->IsReferencedFromTraceExtender();
}

KTraceCell KTraceWindow::GetCell(const KLine& line, KTraceControlColumn column) const {
    KTraceControlLineItem item;
    item.mTimeMode = mTimeMode;
    item.mpEventSpecificData = line.mpData;
    line.mEvent->GetItem(column, item);
    // A member of a local isn't moved implicitly, so without std::move the cell would be copied.
    return std::move(item.mCell);
}

void KTraceWindow::AppendText(const KLine& line, KTraceControlColumn column, std::string& text) const {
    KTraceControlLineItem item;
    item.mTimeMode = mTimeMode;
    item.mpEventSpecificData = line.mpData;
    line.mEvent->GetItem(column, item);
    item.mCell.AppendTo(text);
}

void KTraceWindow::AddToTraceBox(const ITraceLine& line) {
    // Stores a clone, so the entry doesn't depend on the line's lifetime. Lines that aren't
    // general events are ignored.
    if (const auto* pEvent = dynamic_cast<const KGeneralEvent*>(&line)) {
        mTraceBox.push_back(pEvent->DoClone());
    }
}

int KTraceWindow::GetPredefinedCaptureFilter(int kind, ITracePredefinedCaptureFilter*& pFilter) {
    pFilter = TQModules::GetWindowsCallbacks().GetFilterRegistry().GetCaptureFilter(kind);
    return pFilter != nullptr ? 0 : 1;
}

void KTraceWindow::Release(ITraceLineEventSpecificData* pData) {
    if (pData == nullptr) {
        return;
    }
    // The window's reference is withdrawn first; the data is destroyed here only if the extender
    // holds none.
    pData->SetIsReferencedFromTrace(false);
    if (!pData->IsReferencedFromTraceExtender()) {
        pData->Destroy();
    }
}

// Events that differ in channel, type, bus type or event key get separate lines, so the same
// identifier on two channels gives two.
KTraceWindow::KKey KTraceWindow::KeyOf(const KGeneralEvent& event) {
    const KAppChannel channel = event.GetAppChannel();
    return {channel.mChannel, static_cast<std::uint16_t>(event.GetType()), static_cast<std::uint32_t>(channel.mBusType),
            event.GetEventKey()};
}
