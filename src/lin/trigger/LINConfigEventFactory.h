#pragma once

#include "host/setup/ConfigEvent.h"

/// Makes the configured events of the LIN bus from symbols, text lines and the host's frame conditions.
class KLINConfigEventFactory final : public IConfigEventFactory {
public:
    KLINConfigEventFactory();
    KLINConfigEventFactory(const KLINConfigEventFactory& other);
    KLINConfigEventFactory& operator=(const KLINConfigEventFactory& /*other*/) { return *this; }
    ~KLINConfigEventFactory() = default;

    std::unique_ptr<KConfigEvent> CreateObject(const KSymbolListItem* pItem, const std::string& text,
                                               bool considerEventTriggeredFrames) override;
    std::unique_ptr<KConfigEvent> CreateObject(std::string_view tag, std::istream& stream,
                                               KConfEventOwnerInterface* pOwner,
                                               bool considerEventTriggeredFrames) override;
    std::unique_ptr<KConfigEvent> CreateConfigEventFromConfigMessage(const KConfigMessage* pMessage,
                                                                     bool considerEventTriggeredFrames) override;
    std::unique_ptr<KConfigEvent> CreateRawMessage(std::uint32_t id, KAppChannel channel, bool isRemote,
                                                   bool considerEventTriggeredFrames) override;
    /// The LIN bus has no node and no range conditions of its own: null.
    std::unique_ptr<KConfigEvent> CreateNode(KAppChannel channel, const std::string& name, std::uint32_t dirFlags,
                                             bool considerEventTriggeredFrames) override;
    std::unique_ptr<KConfigEvent> CreateRange(std::uint32_t low, std::uint32_t high, KAppChannel channel,
                                              bool considerEventTriggeredFrames) override;
};
