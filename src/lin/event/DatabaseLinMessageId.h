#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/base/Types.h"
#include "host/database/NotifiableObject.h"
#include "lin/record/FrameRecords.h"

namespace TarnLib {
class ILINBus;
class ILINFrame;
}  // namespace TarnLib

/// A frame of one channel's database, known both by identifier and by name. Being notified of database changes takes
/// a lock, which an object that only serves one look-up can do without.
class KDatabaseLinMessageId : public KNotifiableObject {
public:
    static constexpr std::uint8_t kUnknownId = 0xFF;

    /// Takes name and identifier on trust, until the databases change.
    KDatabaseLinMessageId(std::string_view name, std::uint8_t id, KChannel channel);
    KDatabaseLinMessageId(std::string_view name, KChannel channel, bool isNotified);
    KDatabaseLinMessageId(std::uint8_t id, KChannel channel, const KLinSubIdentifier& subIdentifier, bool isNotified);

    std::uint8_t GetId() const { return mId; }
    KChannel GetChannel() const { return mChannel; }
    const KLinSubIdentifier& GetSubIdentifier() const { return mSubIdentifier; }
    std::uint16_t GetSupplierID() const { return mSubIdentifier.mSupplierId; }
    std::uint16_t GetMessageID() const { return mSubIdentifier.mMessageId; }
    std::uint8_t GetNAD() const { return NadOf(mSubIdentifier); }

    bool HasName() const { return !GetMessageName().empty(); }
    /// "Node::Frame" where a slave has been configured to use this identifier for another frame.
    const std::string& GetMessageName() const { return mNodeSpecificName.empty() ? mName : mNodeSpecificName; }
    /// GetMessageName without the node.
    std::string GetDBLookupName() const;
    const std::string& GetPublisherName() const { return mPublisherName; }

    void SetId(std::uint8_t id) { SetIdAndDynamicSubIdentifier(id, {}); }
    void SetIdAndDynamicSubIdentifier(std::uint8_t id, const KLinSubIdentifier& subIdentifier);
    /// Keeps a name that the database doesn't know, with kUnknownId.
    void SetName(std::string_view name);

    /// Follows the name if the database still has it, and else the identifier.
    void Notify() override;

protected:
    bool SetIdFromName();
    const TarnLib::ILINFrame* FindCurrentIdInDB();
    /// Whether a slave's configuration knows the sub-identifier.
    bool FindNodeSpecificName(const TarnLib::ILINBus* pBus);

private:
    const TarnLib::ILINBus* GetBus() const;
    const TarnLib::ILINFrame* FindCurrentNameInDB();
    const TarnLib::ILINFrame* FindDynamicFrame(const TarnLib::ILINBus& bus);
    void ForgetFindings();
    void TakePublisher(const TarnLib::ILINFrame& frame);

    void FollowId(std::uint8_t id, const std::string& shownName);
    void FollowName(const std::string& name);
    void FollowRemoval(const std::string& shownName);

    KLinSubIdentifier mSubIdentifier;
    std::uint8_t mId = kUnknownId;
    std::string mName;
    KChannel mChannel;
    std::string mNodeSpecificName;
    std::string mPublisherName;
};
