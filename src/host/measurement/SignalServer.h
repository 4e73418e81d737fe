#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "host/base/Types.h"
#include "host/database/Frame.h"
#include "host/measurement/Variant.h"

class KGeneralEvent;
class KVellumSignalDefinitionModule;

namespace SignalServer {

class KSignal;

class ISignalHandler {
public:
    /// A frame has brought a value, new or not. The handler must not make or destroy signals meanwhile.
    virtual void OnSignalValue(const KSignal& signal, int context) = 0;

protected:
    ~ISignalHandler() = default;
};

/// A signal of one frame on one channel, followed for as long as this object lives. Its database has to stay loaded
/// while frames arrive.
class KSignal {
public:
    KSignal(const KSignal&) = delete;
    KSignal& operator=(const KSignal&) = delete;
    ~KSignal();

    /// `context` comes back with each value.
    void RegisterHandler(ISignalHandler& handler, int context);

    unsigned GetBitLength() const { return mMapping.GetBitLength(); }

    /// The last raw value. Empty before the first, and for a byte array.
    const KVariant& GetValue() const { return mValue; }

private:
    friend KVellumSignalDefinitionModule;

    KSignal(std::uint8_t frameId, const TarnLib::IMappedSignal& mapping) : mFrameId(frameId), mMapping(mapping) {}

    void Update(std::uint32_t slotId, std::span<const std::uint8_t> data);

    std::uint8_t mFrameId;
    const TarnLib::IMappedSignal& mMapping;
    KVariant mValue;
    ISignalHandler* mpHandler = nullptr;
    int mContext = 0;
};

}  // namespace SignalServer

/// Decodes the signals that someone has asked for. Belongs to the analysis thread that runs the statistics.
class KVellumSignalDefinitionModule {
public:
    static KVellumSignalDefinitionModule& Instance();

    /// The signal is read from its frame, also where that answers an event-triggered header. Null for a frame that has
    /// no identifier.
    std::unique_ptr<SignalServer::KSignal> GetSignal(KAppChannel channel, const TarnLib::ILINFrame& frame,
                                                     const TarnLib::IMappedSignal& mapping);

    void ProcessEvent(const KGeneralEvent& event);

private:
    friend SignalServer::KSignal;

    /// By bus type, channel and the identifier of the header.
    std::unordered_multimap<std::uint64_t, SignalServer::KSignal*> mSignals;
};
