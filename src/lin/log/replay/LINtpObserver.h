#pragma once

#include <map>
#include <memory>
#include <vector>

#include "host/base/DiagnosticIds.h"
#include "host/measurement/RuntimeNode.h"
#include "host/setup/DiagCallbacks.h"
#include "lin/base/Channel.h"
#include "lin/record/FrameRecords.h"

/// The message that is under way on one connection.
class KLinTPConnectionState {
public:
    /// Ignores a frame that is not eight bytes long. Whatever else doesn't fit drops the message.
    void AppendTPFrame(const KILinMessage& frame);

    bool IsComplete() const { return mLength != 0 && mPayload.size() == mLength; }

    /// Leaves the connection idle.
    std::vector<std::uint8_t> TakePayload();

private:
    static constexpr std::uint8_t kNoneExpected = 0xFF;

    void Append(std::span<const std::uint8_t> bytes);

    std::vector<std::uint8_t> mPayload;
    std::uint16_t mLength = 0;  ///< As announced; 0 while idle.
    std::uint8_t mNextSequenceNumber = kNoneExpected;
};

/// Puts the diagnostic frames of the nodes that the host has descriptions for together. Each complete message goes to
/// the host's diagnostic services and, as a KLinTPEvent, down the chain right after its last frame.
class KRNTLINtpObserver : public KRNTransferbox {
public:
    using KRNTransferbox::KRNTransferbox;

    /// A copy observes the same nodes, but starts idle.
    KRNTLINtpObserver(const KRNTLINtpObserver& other) : KRNTransferbox(other), mDescriptions(other.mDescriptions) {}
    KRNTLINtpObserver& operator=(const KRNTLINtpObserver& other);

    bool MainDispatcher(KGeneralEvent& event) override;
    void RegisterInBypassMatrix() override { KRuntimeNode::RegisterInBypassMatrix(KEventType::kLinMessage); }
    void DoInitMeasurement() override;

private:
    /// The NAD of a request. All responses of a channel share one, since only one slave answers at a time.
    using KConnection = std::uint8_t;
    static constexpr KConnection kNoConnection = 0;
    /// Requests go no higher than the functional NAD, which leaves the broadcast NAD free.
    static constexpr KConnection kResponseConnection = NDiagnosticServices::kBroadcastNAD;

    static KConnection GetConnection(const KILinMessage& frame);

    void Reset();
    /// Null unless the frame's first byte is the NAD of an observed node.
    const KDiagDescription* FindDescription(const KILinMessage& frame) const;
    bool Deliver(KGeneralEvent& frameEvent, std::span<const std::uint8_t> payload, const KDiagDescription& description);

    KChannelTable<std::map<KConnection, KLinTPConnectionState>> mConnections;
    KChannelTable<std::map<std::uint8_t, std::shared_ptr<const KDiagDescription>>> mDescriptions;  ///< By NAD.
};

/// Null if the host has no diagnostic description for LIN.
std::unique_ptr<KRuntimeNode> CreateLINtpObserver(int threadIndex);
