#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/base/Types.h"
#include "host/measurement/RuntimeHook.h"

class KConfigEvent;
class KLinEvent;

// How the managed layer sees configured events and the checkers that hold them.

namespace HalvNet {

class IConfigEvent {
public:
    virtual ~IConfigEvent() = default;

    /// The event in the object form of the configuration; empty where the file has no such form.
    virtual std::string GetPersistedString() const = 0;
    /// Whether a database has the frame of the condition.
    virtual bool IsBoundToDatabase() const = 0;
    /// Whether the event has the meta types that a database symbol has.
    virtual bool HasDatabaseMetaTypes() const = 0;
    virtual std::int32_t GetBusType() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetDatabaseName() const = 0;
    virtual std::int32_t GetFrameId() const = 0;
    /// Shares the event.
    virtual std::shared_ptr<KConfigEvent> GetSharedConfigEvent() const = 0;
};

/// Holds configured events under keys of the caller's and judges events by them.
class IEventConfigurationChecker {
public:
    virtual ~IEventConfigurationChecker() = default;

    /// Several events may share a key.
    virtual void AddConfigEvent(const IConfigEvent* pEvent, std::int32_t key) = 0;
    virtual void RemoveConfigEvents(std::int32_t key) = 0;
    /// Whether an event that matches passes, or one that doesn't.
    virtual void SetPassOnMatch(bool passOnMatch) = 0;
    virtual bool GetPassOnMatch() const = 0;
    /// An inactive checker passes everything.
    virtual void SetCheckActive(bool isActive) = 0;
    virtual bool IsCheckActive() const = 0;
    virtual IEventProcessor<KLinEvent>& GetEventProcessor() = 0;
};

namespace LINCallbacks {

/// A frame condition on a LIN channel.
class IConfigLINFrame {
public:
    virtual ~IConfigLINFrame() = default;

    virtual std::string GetPersistedString() const = 0;
    virtual KChannel GetChannel() const = 0;
    virtual void SetChannel(KChannel channel) = 0;
    /// kRX and kTX.
    virtual std::uint32_t GetDirFlags() const = 0;
    virtual void SetDir(std::uint32_t dirFlags) = 0;
    virtual std::uint32_t GetId() const = 0;
    virtual void SetId(std::uint32_t id) = 0;
};

/// The situations of a frame's response that a condition matches. The setters tell no observer.
class IConfigLINResponseEvent : public IConfigLINFrame {
public:
    virtual bool GetCSError() const = 0;
    virtual void SetCSError(bool isSet) = 0;
    virtual bool GetIllegalResponse() const = 0;
    virtual void SetIllegalResponse(bool isSet) = 0;
    virtual bool GetNoResponse() const = 0;
    virtual void SetNoResponse(bool isSet) = 0;
    virtual bool GetValidFrame() const = 0;
    virtual void SetValidFrame(bool isSet) = 0;
    virtual bool GetConsiderInitialNAD() const = 0;
    virtual void SetConsiderInitialNAD(bool isSet) = 0;
    virtual std::uint8_t GetInitalNAD() const = 0;
    virtual void SetInitalNAD(std::uint8_t nad) = 0;
    virtual bool GetConsiderConfiguredNAD() const = 0;
    virtual void SetConsiderConfiguredNAD(bool isSet) = 0;
    virtual std::uint8_t GetConfiguredNAD() const = 0;
    virtual void SetConfiguredNAD(std::uint8_t nad) = 0;
    virtual bool GetConsiderResponseContent() const = 0;
    virtual void SetConsiderResponseContent(bool isSet) = 0;
    /// Counted from 1.
    virtual std::uint32_t GetStartComparePosition() const = 0;
    virtual void SetStartComparePosition(std::uint32_t position) = 0;
    virtual std::uint32_t GetSupplierID() const = 0;
    virtual void SetSupplierID(std::uint32_t id) = 0;
    virtual std::uint32_t GetFunctionID() const = 0;
    virtual void SetFunctionID(std::uint32_t id) = 0;
    virtual const std::vector<std::uint8_t>& GetComparedContentList() const = 0;
    virtual void SetComparedContentList(const std::vector<std::uint8_t>& content) = 0;
};

/// Any event of one of the status and error kinds on a LIN channel.
class IConfigLINStatusAndErrorEvent {
public:
    /// Receive error, sync error, long dominant signal, spike, wake-up, sleep mode, scheduler mode change, bit
    /// disturbance.
    enum class KKind : std::int32_t {
        kReceiveError = 0,
        kSyncError = 1,
        kLongDominantSignal = 2,
        kSpike = 3,
        kWakeup = 4,
        kSleepMode = 5,
        kSchedulerModeChange = 6,
        kBitDisturbance = 7,
    };

    virtual ~IConfigLINStatusAndErrorEvent() = default;

    virtual std::string GetPersistedString() const = 0;
    virtual KChannel GetChannel() const = 0;
    virtual void SetChannel(KChannel channel) = 0;
    virtual KKind GetKind() const = 0;
};

}  // namespace LINCallbacks
}  // namespace HalvNet
