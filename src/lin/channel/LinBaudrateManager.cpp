/*
 * Keeps the bit rate, the bit length and the hardware's clock bases for each channel, in one
 * manager per analysis thread. Rates come in through SetBaudrate and clock bases through
 * SetHardwareInfo, in either order; whichever comes second makes CalcExactBaudrates replace the
 * nominal rate by the one that an integer divider yields. GetBitLength fills in a missing length
 * on demand. The four tables are reset, stored and loaded through VisitTables, which fixes their
 * order. The list of configured rates at the end is separate and common to all threads.
 */
#include "lin/channel/LinBaudrateManager.h"

#include <algorithm>

#include "host/archive/BinaryArchive.h"
#include "host/base/Check.h"
#include "host/base/Saturate.h"
#include "host/base/Threads.h"
#include "host/measurement/LINAdapter.h"
#include "lin/base/Initialization.h"
#include "lin/base/TextualEntry.h"
#include "lin/record/StateRecords.h"

namespace {

constexpr double kNanosecondsPerSecond = 1e9;

/// Stands before each table in both stored forms.
constexpr std::uint64_t kStoredCount = kMaxLinChannels;

std::uint32_t RoundHalfUp(double value) {
    return SaturatingCast<std::uint32_t>(value + 0.5);
}

// Gives the slot itself and not a copy of the pointer, so that callers can fill or clear it.
std::shared_ptr<KLinBaudrateManager>& ManagerOfThisThread() {
    return KAnlyzThreadEnvironment::Instance()->mLinBaudrateManager;
}

}  // namespace

// Is the nil id until RegisterStoredForms has run, and GetUniqueId hands it out as it stands.
boost::uuids::uuid KLinBaudrateManager::sUniqueId{};

KLinBaudrateManager::KLinBaudrateManager() {
    TQAssertInitializedLinDll();
}

void KLinBaudrateManager::SetBaudrate(KChannel channel, std::uint32_t baudrate) {
    if (IsValidLinChannelNumber(channel)) {
        CalcExactBaudrates(channel, baudrate);
        // Has to follow the calculation, because the adapter is told the stored rate, which may
        // differ from the one passed in.
        HalvNet::GetLINAdapter().OnBaudrateChanged(channel, GetBaudrate(channel));
    }
}

void KLinBaudrateManager::SetHardwareInfo(const KILinHardwareInfo& record) {
    mBaudrateBasesTx.Set(record.mChannel, record.mBaudrateBaseTx);
    mBaudrateBasesRx.Set(record.mChannel, record.mBaudrateBaseRx);
    // If no rate is known yet, the bases just wait for SetBaudrate. Otherwise the stored rate is
    // fitted to the new receive base; the adapter is not told.
    if (const std::uint32_t baudrate = GetBaudrate(record.mChannel); baudrate != 0) {
        CalcExactBaudrates(record.mChannel, baudrate);
    }
}

// With a base of 8000000 and a rate of 19200, the quotient 416.67 gives the divider 417, the
// stored rate 19184 and a bit length of 52125 ns. The length comes from the divider, since the
// truncated rate would give 52127 ns.
void KLinBaudrateManager::CalcExactBaudrates(KChannel channel, std::uint32_t baudrate) {
    const std::uint32_t base = mBaudrateBasesRx.ValueOr(channel, 0);
    const std::uint32_t divider = baudrate != 0 ? RoundHalfUp(static_cast<double>(base) / baudrate) : 0;
    // Happens when the rate or the base is 0, or when the rate is more than twice the base. Beyond
    // this test neither division can meet a zero. The length 0 leaves it to GetBitLength to work
    // one out.
    if (divider == 0) {
        mBaudrates.Set(channel, baudrate);
        mBitLengthsNs.Set(channel, 0);
    } else {
        mBaudrates.Set(channel, base / divider);
        mBitLengthsNs.Set(channel, static_cast<std::int64_t>(divider * kNanosecondsPerSecond / base));
    }
}

std::int64_t KLinBaudrateManager::GetBitLength(KChannel channel) {
    if (!HOST_CHECK(IsValidLinChannelNumber(channel))) {
        return 0;
    }
    // A reference, so that a length worked out below stays in the table for later calls. At 19200
    // bit/s without a base it is 52083 ns.
    std::int64_t& length = *mBitLengthsNs.Find(channel);
    if (const std::uint32_t baudrate = GetBaudrate(channel); length == 0 && baudrate != 0) {
        length = RoundHalfUp(1.0 / baudrate * kNanosecondsPerSecond);
    }
    return length;
}

// Self is const when writing and not const when loading or resetting. The order of the calls is
// part of both stored forms: changing it, or adding a table, makes existing data unreadable.
template <typename Self, typename Visitor>
void KLinBaudrateManager::VisitTables(Self& self, Visitor visit) {
    visit(self.mBaudrates);
    visit(self.mBitLengthsNs);
    visit(self.mBaudrateBasesTx);
    visit(self.mBaudrateBasesRx);
}

void KLinBaudrateManager::Reset() {
    // Clears the clock bases too, so later rates stay nominal until the hardware has reported
    // again.
    VisitTables(*this, [](auto& table) { table.Fill(0); });
}

void KLinBaudrateManager::RegisterStoredForms() {
    RegisterClass<KLinBaudrateManager>();
    sUniqueId = RegisterBinarySerializableClass("KLinBaudrateManager", [](KBinaryReadArchive& archive) {
        return std::make_unique<KLinBaudrateManager>(archive);
    });
}

KLinBaudrateManager::KLinBaudrateManager(KPersistentConstructor /*tag*/, int /*version*/) {
    VisitTables(*this, [](auto& table) {
        std::uint64_t count = 0;
        // Reading stops at the first failure: with a wrong count no value is read, and a bad value
        // ends its table.
        const bool isRead = ReadEntry(count) && count == kStoredCount &&
                            std::ranges::all_of(table, [](auto& value) { return ReadEntry(value); });
        if (!isRead) {
            PersistencyAssertFail("ret == kTrue", __FILE__, __LINE__);
        }
    });
}

KBool KLinBaudrateManager::WriteObject() const {
    return WriteCatching([this] {
        VisitTables(*this, [](const auto& table) {
            WriteTextualEntry(kStoredCount);
            for (const auto value : table) {
                WriteTextualEntry(value);
            }
        });
    });
}

KLinBaudrateManager::KLinBaudrateManager(KBinaryReadArchive& archive) {
    VisitTables(*this, [&archive](auto& table) {
        std::uint64_t count = 0;
        archive.Read(count);
        archive.Check(count == kStoredCount, "Serialized Array has wrong size!");
        for (auto& value : table) {
            archive.Read(value);
        }
    });
}

KBool KLinBaudrateManager::WriteObjectToBinary(KBinaryWriteArchive& archive) const {
    // Has to mirror the constructor that reads the archive: for each table the count, then the
    // values in channel order.
    VisitTables(*this, [&archive](const auto& table) {
        archive.Write(kStoredCount);
        for (const auto value : table) {
            archive.Write(value);
        }
    });
    return kTrue;
}

void InitLinBaudrateManager() {
    // The constructor is private and open to this friend only, so std::make_shared couldn't call
    // it.
    ManagerOfThisThread().reset(new KLinBaudrateManager);
}

KLinBaudrateManager& GetLinBaudrateManager() {
    TQAssertInitializedLinDll();
    // Refers to the thread's slot, so it sees the manager that InitLinBaudrateManager puts there.
    // A copy of the pointer would still be null at the return.
    const auto& pManager = ManagerOfThisThread();
    if (!pManager) {
        InitLinBaudrateManager();
    }
    return *pManager;
}

void DestroyLinBaudrateManager() {
    ManagerOfThisThread().reset();
}

std::vector<std::uint32_t>& gLinBaudrateList() {
    TQAssertInitializedLinDll();
    static std::vector<std::uint32_t> sList;
    return sList;
}
