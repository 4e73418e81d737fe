/*
 * Judges LIN events by a list of configured events and acts on the verdict in a node of the
 * measurement chain. The setters change entries and flags through MakeSynchronizedChange, because
 * IsEventAccepted reads them without a lock while a measurement runs. CreateRuntimeHook gives its
 * node a plain reference to the checker, so the checker must outlive the node. The final node
 * returns the verdict, while the transfer node uses it to stop an event or forward it.
 */
#include "lin/trigger/EventConfigurationChecker.h"

#include <algorithm>
#include <new>

#include "host/setup/ConfigEvent.h"
#include "lin/event/LinEvent.h"
#include "lin/trigger/SynchronizedChange.h"

template <typename Event>
void KEventConfigurationChecker<Event>::AddConfigEvent(const HalvNet::IConfigEvent* pEvent, std::int32_t key) {
    // The entry shares ownership of the event, so it stays valid when the proxy is gone. A null
    // proxy is treated like one without an event.
    std::shared_ptr<KConfigEvent> pConfigEvent = pEvent != nullptr ? pEvent->GetSharedConfigEvent() : nullptr;
    if (pConfigEvent == nullptr) {
        return;
    }
    // The move happens inside the change: if the change is refused, the lambda does not run and
    // this share is released on return. Keys are not compared, so several entries may have the
    // same one.
    MakeSynchronizedChange([&] { mEntries.emplace_back(key, std::move(pConfigEvent)); });
}

template <typename Event>
void KEventConfigurationChecker<Event>::RemoveConfigEvents(std::int32_t key) {
    // Drops all entries with the key: (1, a), (2, b), (1, c) and key 1 leave (2, b). An unknown
    // key changes nothing.
    MakeSynchronizedChange([&] { std::erase_if(mEntries, [key](const auto& entry) { return entry.first == key; }); });
}

template <typename Event>
void KEventConfigurationChecker<Event>::SetPassOnMatch(bool passOnMatch) {
    MakeSynchronizedChange([&] { mPassOnMatch = passOnMatch; });
}

template <typename Event>
void KEventConfigurationChecker<Event>::SetCheckActive(bool isActive) {
    MakeSynchronizedChange([&] { mIsCheckActive = isActive; });
}

template <typename Event>
std::unique_ptr<KRuntimeNode> KEventConfigurationChecker<Event>::CreateRuntimeHook(
    std::shared_ptr<IManagedHookWrapper> pWrapper, bool isFinal, int nodeArgument) {
    if (isFinal) {
        return std::make_unique<KFinalHook<Event>>(nodeArgument, std::move(pWrapper), *this);
    }
    return std::make_unique<KTransferHook<Event>>(nodeArgument, std::move(pWrapper), *this);
}

template <typename Event>
bool KEventConfigurationChecker<Event>::AreRuntimeTestsThreadsafe() const {
    // True for an empty list; a single entry whose test is not threadsafe makes the answer false.
    return std::ranges::all_of(mEntries, [](const auto& entry) { return entry.second->AreRuntimeTestsThreadsafe(); });
}

template <typename Event>
bool KEventConfigurationChecker<Event>::IsEventAccepted(const Event& event) const {
    // A checker that is switched off accepts everything, whatever its entries and mPassOnMatch
    // say.
    if (!IsCheckActive()) {
        return true;
    }
    const bool matches = std::ranges::any_of(
        mEntries, [&event](const auto& entry) { return entry.second->IsEventConfigured(event, true); });
    // With mPassOnMatch false the list works in reverse: a matching event is refused and the rest
    // pass. Without entries nothing matches, so true refuses every event and false accepts every
    // one.
    return matches == mPassOnMatch;
}

template <typename Event>
bool KFinalHook<Event>::MainDispatcher(KGeneralEvent& event) {
    const KRuntimeHookBase::KBusyScope busy;
    return event.NETControlAction(*this);
}

template <typename Event>
void KFinalHook<Event>::DoActivateMeasurement() {
    this->CallInitMeasurement();
    this->CallStartMeasurement();
}

template <typename Event>
void KFinalHook<Event>::DoDeactivateMeasurement() {
    this->CallStopMeasurement();
    this->CallEndMeasurement();
}

template <typename Event>
bool KTransferHook<Event>::MainDispatcher(KGeneralEvent& event) {
    // The verdict outlives the inner block so that the busy scope ends before Forward; otherwise
    // it would also span the work of the nodes behind this one.
    bool isAccepted = false;
    {
        const KRuntimeHookBase::KBusyScope busy;
        isAccepted = event.NETControlAction(*this);
    }
    if (!isAccepted && event.IsNMFilterable()) {
        return false;
    }
    return Forward(event);
}

template <typename Event>
void KTransferHook<Event>::DoInitMeasurement() {
    // The base is initialised before the hook and, in DoEndMeasurement, ended after it, so the
    // hook's calls lie between the two.
    KRNTransferbox::DoInitMeasurement();
    this->CallInitMeasurement();
}

template <typename Event>
void KTransferHook<Event>::DoActivateMeasurement() {
    this->CallInitMeasurement();
    this->CallStartMeasurement();
}

template <typename Event>
void KTransferHook<Event>::DoDeactivateMeasurement() {
    this->CallStopMeasurement();
    this->CallEndMeasurement();
}

template <typename Event>
void KTransferHook<Event>::DoEndMeasurement() {
    this->CallEndMeasurement();
    KRNTransferbox::DoEndMeasurement();
}

// The templates' longer members are defined in this file, so another event class needs its own
// three instantiations here to link.
template class KEventConfigurationChecker<KLinEvent>;
template class KFinalHook<KLinEvent>;
template class KTransferHook<KLinEvent>;

namespace HalvNet::MeasurementSetupCallbacks {

std::unique_ptr<IEventConfigurationChecker> CreateLINEventConfigurationChecker(bool passOnMatch, bool isCheckActive) {
    return std::unique_ptr<IEventConfigurationChecker>(
        new (std::nothrow) KEventConfigurationChecker<KLinEvent>(passOnMatch, isCheckActive));
}

}  // namespace HalvNet::MeasurementSetupCallbacks
