#pragma once

#include <cstdint>
#include <vector>

#include "host/setup/ConfigMessage.h"
#include "lin/record/FrameRecords.h"
#include "lin/trigger/LINPersistentBase.h"

class KLinMessage;
class KLinMessageDescriptor;

/// A LIN frame by identifier, sub-identifier and direction; optionally also where an event-triggered frame carries
/// it.
class KConfigLinMessage : public KConfigMessage, public KLINPersistentBase {
public:
    /// An event-triggered frame whose responses may carry the configured frame.
    struct KAssociatedFrame {
        std::uint8_t mFrameId = 0;
        KLinSubIdentifier mSubIdentifier;
    };

    KConfigLinMessage();
    explicit KConfigLinMessage(bool considerEventTriggeredFrames);
    KConfigLinMessage(std::uint32_t id, bool considerEventTriggeredFrames);
    KConfigLinMessage(std::uint32_t id, KChannel channel, bool considerEventTriggeredFrames);
    /// A frame of the databases, "database::frame".
    KConfigLinMessage(std::string_view name, KAppChannel channel, bool considerEventTriggeredFrames);
    /// Turns the host's frame condition into a LIN one.
    KConfigLinMessage(const KConfigMessage& message, bool considerEventTriggeredFrames);
    KConfigLinMessage(const KConfigLinMessage& other);
    KConfigLinMessage(KPersistentConstructor tag, int version);
    ~KConfigLinMessage() override = default;

    /// Reads the rest of a line tagged sConfLinMsg; null if it can't be read.
    static std::unique_ptr<KConfigLinMessage> CreateObject(std::istream& stream, KConfEventOwnerInterface* pOwner,
                                                           bool considerEventTriggeredFrames);

    bool ConsiderEventTriggeredFrames() const { return mConsiderEventTriggeredFrames; }
    void ConsiderEventTriggeredFrames(bool consider) { mConsiderEventTriggeredFrames = consider; }
    const std::vector<KAssociatedFrame>& GetAssociatedFrames() const { return mAssociatedFrames; }

    /// The event-triggered frames of the channel's database that carry the configured one. True if there is any.
    bool UpdateAssociatedFrames();

    // The condition follows the database, and so does the list of event-triggered frames.
    void SetId(std::uint32_t id, bool isNotified) override;
    void SetChannel(KChannel channel) override;
    void OnNOChanged() override;

    // Matching
    bool IsEventConfigured(const KGeneralEvent& event, bool isRuntime) const override;
    KIdRelation GetIdRelation(const KGeneralEvent& event) const override;
    std::unique_ptr<KConfigEvent> Clone() const override;
    /// A frame that stands for the pattern, with the placeholder length.
    std::unique_ptr<KGeneralEvent> CreateKGeneralEvent() const override;

    // Description
    KConfigEventMetaTypes GetMetaTypes() const override;
    KConfigEventMetaTypeValues GetMetaTypeValues(KConfigEventMetaType type) const override;
    bool Compare(const KConfigEvent& other) const override;

    // Persistence
    static constexpr int kSerializationVersion = 2;
    int GetSerializationVersion() const override { return kSerializationVersion; }
    KBool WriteObject() const override;
    KBool WriteText(std::ostream& stream, KFileVersion version) const override;
    int ReadObject(std::istream& stream) override;

protected:
    /// Whether the frame's record direction shares a bit with the configured direction flags.
    bool PassesDirectionTest(KLinDirection direction) const;
    /// Whether the frame carries the configured sub-identifier, or none.
    bool PassesSubIdentifierTest(const KLinSubIdentifier& subIdentifier) const;
    /// Whether the frame is the response of an associated event-triggered frame that carries the configured one.
    bool PassesEventTriggeredTest(const KLinMessageDescriptor& frame) const;
    /// The configured identifier and sub-identifier.
    bool IsConfiguredFrame(const KLinMessageDescriptor& frame) const;

    void WriteFields() const;
    void ReadFields(int version);

private:
    void SetDirectionToAll();

    bool mConsiderEventTriggeredFrames = false;
    std::vector<KAssociatedFrame> mAssociatedFrames;
};
