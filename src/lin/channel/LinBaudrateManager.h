#pragma once

#include <cstdint>
#include <vector>

#include "host/archive/PersistentBase.h"
#include "lin/base/Channel.h"

class KLinHardwareInfo;
struct KILinHardwareInfo;

/// One analysis thread's view of the channels' timing. Once the hardware has told its clock, a rate is the one that
/// the hardware's integer divider really produces.
class KLinBaudrateManager final : public KPersistentBase {
public:
    /// Makes the text form and the binary form known to the host.
    static void RegisterStoredForms();

    KLinBaudrateManager(KPersistentConstructor, int version);
    explicit KLinBaudrateManager(KBinaryReadArchive& archive);

    /// In bit/s; 0 while unknown.
    std::uint32_t GetBaudrate(KChannel channel) const { return mBaudrates.ValueOr(channel, 0); }

    /// Tells the managed adapter the rate as it is stored.
    void SetBaudrate(KChannel channel, std::uint32_t baudrate);

    void SetHardwareInfo(const KILinHardwareInfo& record);

    /// Defined beside the event's class.
    void SetHardwareInfo(const KLinHardwareInfo* pEvent);

    /// In ns; 0 while the rate is unknown. A channel outside 1..64 is reported.
    std::int64_t GetBitLength(KChannel channel);

    void Reset();

    boost::uuids::uuid GetUniqueId() const override { return sUniqueId; }
    KBool WriteObject() const override;
    KBool WriteObjectToBinary(KBinaryWriteArchive& archive) const override;

private:
    friend void InitLinBaudrateManager();

    KLinBaudrateManager();

    /// Stores the rate as given where no divider yields it, or where the receive base is unknown.
    void CalcExactBaudrates(KChannel channel, std::uint32_t baudrate);

    /// Calls `visit` with each of the tables, in the order in which they are stored.
    template <typename Self, typename Visitor>
    static void VisitTables(Self& self, Visitor visit);

    static boost::uuids::uuid sUniqueId;

    // 0 stands for unknown in all four.
    KChannelTable<std::uint32_t> mBaudrates;
    KChannelTable<std::int64_t> mBitLengthsNs;
    KChannelTable<std::uint32_t> mBaudrateBasesTx;
    KChannelTable<std::uint32_t> mBaudrateBasesRx;
};

/// Gives the calling thread a new manager in place of the one it may have.
void InitLinBaudrateManager();

/// The calling thread's manager, made on first use.
KLinBaudrateManager& GetLinBaudrateManager();

void DestroyLinBaudrateManager();

/// The configured rates in bit/s, for all threads. It is indexed by the channel itself, and empty until the host sizes
/// it, so check the index.
std::vector<std::uint32_t>& gLinBaudrateList();
