#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/database/Frame.h"

namespace TarnLib {

class ILINNode {
public:
    const std::string& GetName() const { return mName; }
    const ILINBus& GetBus() const { return *mpBus; }

    /// The file's protocol text for a node that has none of its own.
    const std::string& GetProtocolVersionString() const { return mProtocol; }

    /// 2.0 for SAE J2602 and 2.3 for ISO 17987.
    LINBaseProtocolVersion GetBaseProtocolVersion() const { return mBaseProtocolVersion; }

    /// These hold the event-triggered and the diagnostic frames too, but no sporadic ones.
    const KCollection<ILINFrame>& GetPublishedFrames() const { return mPublishedFrames; }
    const KCollection<ILINFrame>& GetSubscribedFrames() const { return mSubscribedFrames; }

private:
    friend KBusBuilder;

    std::string mName;
    const ILINBus* mpBus = nullptr;
    std::string mProtocol;
    LINBaseProtocolVersion mBaseProtocolVersion = LINBaseProtocolVersion::k2_2;
    KCollection<ILINFrame> mPublishedFrames;
    KCollection<ILINFrame> mSubscribedFrames;
};

class ILINMasterNode : public ILINNode {};

/// An entry of a slave's list of configurable frames.
class ILINConfigurableFrame {
public:
    const std::string& GetName() const { return mpFrame->GetName(); }
    const ILINFrame& GetLINFrame() const { return *mpFrame; }

    /// Counts from 0.
    int GetPosition() const { return mPosition; }

    std::optional<std::uint16_t> GetMessageId() const { return mMessageId; }

    /// Stands in where the entry has no message id.
    static constexpr std::uint16_t kDefaultMessageId = 0xFFFF;

private:
    friend KBusBuilder;

    const ILINFrame* mpFrame = nullptr;
    int mPosition = 0;
    std::optional<std::uint16_t> mMessageId;
};

/// What a file says about a slave; whatever it leaves out is empty. Times are in ms.
struct KSlaveAttributes {
    std::optional<std::uint8_t> mInitialNad;
    std::optional<std::uint8_t> mConfiguredNad;
    std::optional<std::uint16_t> mSupplierId;
    std::optional<std::uint16_t> mFunctionId;
    std::optional<std::uint8_t> mVariant;
    std::optional<double> mP2Min;
    std::optional<double> mStMin;
    std::optional<double> mNAsTimeout;
    std::optional<double> mNCrTimeout;
    std::optional<double> mResponseTolerance;  ///< In percent.

    /// The NADs that a node capability file allows, ranges spelled out. A node of an LDF has no such list.
    std::optional<std::vector<std::uint8_t>> mNcfNads;
};

inline constexpr std::uint8_t kNoNad = 0xFF;

class ILINSlaveNode : public ILINNode {
public:
    /// The configured NAD, which in a node capability file is the first of the list; kNoNad without one.
    std::uint8_t GetNAD() const { return mAttributes.mConfiguredNad.value_or(kNoNad); }

    const KSlaveAttributes& GetAttributes() const { return mAttributes; }
    const KCollection<ILINConfigurableFrame>& GetConfigurableFrames() const { return mConfigurableFrames; }

    /// May be null.
    const ILINSignal* GetResponseErrorSignal() const { return mpResponseErrorSignal; }

private:
    friend KBusBuilder;

    KSlaveAttributes mAttributes;
    KCollection<ILINConfigurableFrame> mConfigurableFrames;
    const ILINSignal* mpResponseErrorSignal = nullptr;
};

}  // namespace TarnLib
