#include <limits>
#include <sstream>

#include "host/archive/BinaryArchive.h"
#include "host/archive/TextArchive.h"
#include "lin/channel/BitTimes.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/record/StateRecords.h"
#include "support/MockLINAdapter.h"
#include "support/ModuleFixture.h"

namespace {

using KTiming = std::pair<std::uint32_t, std::int64_t>;

KTiming TimingOf(KLinBaudrateManager& manager, KChannel channel) {
    return {manager.GetBaudrate(channel), manager.GetBitLength(channel)};
}

class Baudrate : public KModuleFixture {
protected:
    void SetReceiveBase(KChannel channel, std::uint32_t base) {
        KILinHardwareInfo record;
        record.mChannel = channel;
        record.mBaudrateBaseTx = 0x01020304;
        record.mBaudrateBaseRx = base;
        mManager.SetHardwareInfo(record);
    }

    std::vector<std::uint8_t> BinaryForm() const {
        std::vector<std::uint8_t> bytes;
        KBinaryWriteArchive archive(bytes);
        EXPECT_TRUE(mManager.WriteToBinary(archive));
        return bytes;
    }

    KLinBaudrateManager& mManager = GetLinBaudrateManager();
};

TEST_F(Baudrate, GivesTheBitLengthOfTheLatestRate) {
    EXPECT_EQ(TimingOf(mManager, 3), KTiming(0, 0));
    for (const KTiming& timing : {KTiming{19200, 52083}, {9600, 104167}, {10417, 95997}, {0, 0}}) {
        mManager.SetBaudrate(3, timing.first);
        EXPECT_EQ(TimingOf(mManager, 3), timing);
    }
}

TEST_F(Baudrate, IsWhatTheHardwaresDividerYields) {
    testing::StrictMock<KMockLINAdapter> adapter;
    EXPECT_CALL(adapter, OnBaudrateChanged(3, 19184));
    SetReceiveBase(3, 8'000'000);
    mManager.SetBaudrate(3, 19200);
    EXPECT_EQ(TimingOf(mManager, 3), KTiming(19184, 52125));

    EXPECT_CALL(adapter, OnBaudrateChanged(64, 19200));
    mManager.SetBaudrate(64, 19200);
    SetReceiveBase(64, 16'000'000);
    EXPECT_EQ(TimingOf(mManager, 64), KTiming(19207, 52062));
}

TEST_F(Baudrate, IsTakenAsGivenWhereNoDividerYieldsIt) {
    SetReceiveBase(1, 8000);
    for (const KTiming& timing : {KTiming{4000, 250000}, {20000, 50000}, {0, 0}}) {
        mManager.SetBaudrate(1, timing.first);
        EXPECT_EQ(TimingOf(mManager, 1), timing);
    }
    mManager.SetBaudrate(1, 4000);
    SetReceiveBase(1, 0);
    EXPECT_EQ(TimingOf(mManager, 1), KTiming(4000, 250000));
}

TEST_F(Baudrate, DoesNotExistOutsideTheChannels) {
    const testing::StrictMock<KMockLINAdapter> adapter;
    for (const KChannel channel : {0, 65}) {
        const KExpectedChecks checks{"IsValidLinChannelNumber(channel)"};
        SetReceiveBase(channel, 8'000'000);
        mManager.SetBaudrate(channel, 19200);
        EXPECT_EQ(TimingOf(mManager, channel), KTiming(0, 0));
    }
}

TEST_F(Baudrate, SurvivesTheTextFormAndTheBinaryForm) {
    SetReceiveBase(64, 8'000'000);
    mManager.SetBaudrate(64, 19200);
    std::ostringstream text;
    ASSERT_TRUE(mManager.WriteToStream(text));
    const auto bytes = BinaryForm();
    KBinaryReadArchive archive(bytes);

    for (const auto& pObject : {KPersistency::ReadFromString(text.str()), KPersistency::ReadFromBinary(archive)}) {
        auto* pCopy = dynamic_cast<KLinBaudrateManager*>(pObject.get());
        ASSERT_NE(pCopy, nullptr);
        EXPECT_EQ(TimingOf(*pCopy, 64), KTiming(19184, 52125));
        pCopy->SetBaudrate(64, 9600);
        EXPECT_EQ(pCopy->GetBaudrate(64), 9603U) << "the receive base was lost";
    }
}

TEST_F(Baudrate, HasAFixedBinaryLayoutAndRefusesADamagedOne) {
    SetReceiveBase(1, 8'000'000);
    mManager.SetBaudrate(1, 19200);
    auto bytes = BinaryForm();
    constexpr std::size_t kIdSize = 16;
    ASSERT_EQ(bytes.size(), kIdSize + 1312);
    const std::pair<std::size_t, std::uint64_t> fields[] = {
        {0, 64}, {8, 19184}, {264, 64}, {272, 52125}, {784, 64}, {792, 0x01020304}, {1048, 64}, {1056, 8'000'000}};
    for (const auto& [offset, expected] : fields) {
        std::uint64_t value = 0;
        KBinaryReadArchive{std::span{bytes}.subspan(kIdSize + offset)}.Read(value);
        EXPECT_EQ(value, expected) << offset;
    }

    KBinaryReadArchive cutShort(std::span{bytes}.first(bytes.size() - 1));
    EXPECT_EQ(KPersistency::ReadFromBinary(cutShort), nullptr);

    const KExpectedChecks checks{"Serialized Array has wrong size!"};
    bytes[kIdSize + 264] = 63;
    KBinaryReadArchive wrongCount(bytes);
    EXPECT_EQ(KPersistency::ReadFromBinary(wrongCount), nullptr);
}

TEST_F(Baudrate, ReadsOnAfterADamagedTableOfTheTextForm) {
    // No rates, all bit lengths, then the text breaks off among the transmit bases.
    std::string text = "63\n64\n";
    for (int channel = 1; channel <= 64; ++channel) {
        text += std::to_string(channel * 1000) + '\n';
    }
    const KReadArchive archive(text + "64\n1\n");
    const KExpectedChecks checks{"ret == kTrue", "ret == kTrue", "ret == kTrue"};
    KLinBaudrateManager manager(KPersistency::KPersistentConstructor{}, 1);
    EXPECT_EQ(TimingOf(manager, 64), KTiming(0, 64000));
}

TEST_F(Baudrate, TellsWhenTheArchiveRefusesAnEntry) {
    const KWriteArchive archive(kCurrentFileVersion, 4 * 65 - 1);
    EXPECT_FALSE(mManager.WriteObject());
}

TEST_F(Baudrate, ConvertsBetweenBitsAndTimes) {
    mManager.SetBaudrate(1, 19200);
    EXPECT_EQ(LINBits2TimeAnlyzNS(1, 2), 104166);
    EXPECT_EQ(LINBits2TimeAnlyz(1, 1), 5U);
    EXPECT_EQ(LINBits2TimeAnlyz(1, 13), 68U);
    EXPECT_EQ(LINTime2BitsAnlyzNS(1, 26041), 0U);
    EXPECT_EQ(LINTime2BitsAnlyzNS(1, 26042), 1U);
    EXPECT_EQ(LINTime2BitsAnlyz(1, 100), 19U);

    for (const KChannel channel : {0, 2, 65}) {
        EXPECT_EQ(LINBits2TimeAnlyzNS(channel, 100), 0);
        EXPECT_EQ(LINBits2TimeAnlyz(channel, 100), 0U);
        EXPECT_EQ(LINTime2BitsAnlyzNS(channel, 1'000'000), 0U);
        EXPECT_EQ(LINTime2BitsAnlyz(channel, 100), 0U);
    }
}

TEST_F(Baudrate, ConversionsSaturate) {
    constexpr auto kMax = std::numeric_limits<std::uint32_t>::max();
    mManager.SetBaudrate(1, 19200);
    EXPECT_EQ(LINTime2BitsAnlyzNS(1, std::numeric_limits<std::int64_t>::max()), kMax);
    EXPECT_EQ(LINTime2BitsAnlyzNS(1, std::numeric_limits<std::int64_t>::min()), 0U);
    EXPECT_EQ(LINTime2BitsAnlyz(1, kMax), 824'633'721U);
    EXPECT_EQ(LINBits2TimeAnlyz(1, kMax), kMax);

    mManager.SetBaudrate(1, kMax);
    EXPECT_EQ(LINTime2BitsAnlyz(1, kMax), kMax);
}

}  // namespace
