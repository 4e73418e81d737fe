#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "host/managed/ConfigEventInterfaces.h"

class KLinEvent;

/// Holds the configured events of the managed layer and judges events by them: one that matches an entry passes
/// exactly when pass on match is set. Each change of the entries or flags is whole before a judge of another thread
/// runs again, or not made (MakeSynchronizedChange); changes within one setup call of the managed layer are whole
/// together.
template <typename Event>
class KEventConfigurationChecker final : public IEventProcessor<Event>, public HalvNet::IEventConfigurationChecker {
public:
    KEventConfigurationChecker(bool passOnMatch, bool isCheckActive)
        : mPassOnMatch(passOnMatch), mIsCheckActive(isCheckActive) {}

    // The managed layer's side
    /// A proxy that holds no event adds nothing.
    void AddConfigEvent(const HalvNet::IConfigEvent* pEvent, std::int32_t key) override;
    void RemoveConfigEvents(std::int32_t key) override;
    void SetPassOnMatch(bool passOnMatch) override;
    bool GetPassOnMatch() const override { return mPassOnMatch; }
    void SetCheckActive(bool isActive) override;
    bool IsCheckActive() const override { return mIsCheckActive; }
    IEventProcessor<Event>& GetEventProcessor() override { return *this; }

    // The chain's side
    std::unique_ptr<KRuntimeNode> CreateRuntimeHook(std::shared_ptr<IManagedHookWrapper> pWrapper, bool isFinal,
                                                    int nodeArgument) override;
    bool AreRuntimeTestsThreadsafe() const override;
    bool IsEventAccepted(const Event& event) const override;

    std::size_t GetEntryCount() const { return mEntries.size(); }

private:
    bool mPassOnMatch;
    bool mIsCheckActive;
    std::vector<std::pair<std::int32_t, std::shared_ptr<KConfigEvent>>> mEntries;
};

/// The node in which the events that the checker judges end, with its verdict.
template <typename Event>
class KFinalHook final : public KRNFinalbox, public KRuntimeHook<Event> {
public:
    KFinalHook(int nodeArgument, std::shared_ptr<IManagedHookWrapper> pWrapper, const IEventProcessor<Event>& checker)
        : KRNFinalbox(nodeArgument, {}), KRuntimeHook<Event>(std::move(pWrapper)), mChecker(checker) {}

    bool ProcessEvent(Event& event) override { return mChecker.IsEventAccepted(event); }
    bool MainDispatcher(KGeneralEvent& event) override;

    void DoInitMeasurement() override { this->CallInitMeasurement(); }
    void DoActivateMeasurement() override;
    void DoDeactivateMeasurement() override;
    void DoEndMeasurement() override { this->CallEndMeasurement(); }

private:
    const IEventProcessor<Event>& mChecker;
};

/// The node that stops the filterable events that the checker refuses and hands on all others.
template <typename Event>
class KTransferHook final : public KRNTransferbox, public KRuntimeHook<Event> {
public:
    KTransferHook(int nodeArgument, std::shared_ptr<IManagedHookWrapper> pWrapper,
                  const IEventProcessor<Event>& checker)
        : KRNTransferbox(nodeArgument, {}), KRuntimeHook<Event>(std::move(pWrapper)), mChecker(checker) {}

    bool ProcessEvent(Event& event) override { return mChecker.IsEventAccepted(event); }
    bool MainDispatcher(KGeneralEvent& event) override;

    void DoInitMeasurement() override;
    void DoActivateMeasurement() override;
    void DoDeactivateMeasurement() override;
    void DoEndMeasurement() override;

private:
    const IEventProcessor<Event>& mChecker;
};

namespace HalvNet::MeasurementSetupCallbacks {

/// A checker without entries; null when memory runs out.
std::unique_ptr<IEventConfigurationChecker> CreateLINEventConfigurationChecker(bool passOnMatch, bool isCheckActive);

}  // namespace HalvNet::MeasurementSetupCallbacks
