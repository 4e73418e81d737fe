/*
 * Checks three basic services: failed checks that are reported while the program goes on,
 * singletons that can be destroyed and made anew, and the conversion of bytes to UTF-8.
 */
#include <gmock/gmock.h>

#include "host/base/Check.h"
#include "host/base/Singletons.h"
#include "host/base/Text.h"
#include "support/Reports.h"

namespace {

TEST(Check, ReportsExpressionAndPlaceAndGoesOn) {
    const KCapturedOutput output;
    // With an empty handler, a failed check goes to the output that the test captures.
    SetCheckHandler({});
    const int count = 3;

    EXPECT_TRUE(HOST_CHECK(count == 3));
    const bool passed = HOST_CHECK(count < 2);

    EXPECT_FALSE(passed);
    EXPECT_THAT(output.Texts(KSeverity::kWarning),
                testing::ElementsAre(testing::ContainsRegex("count < 2, file .*ServicesTest.cpp, line [0-9]+ $")));
}

struct KCounter : KDestructableSingletonBase<KCounter> {
    explicit KCounter(NSingletons::NDetail::KConstructionTag) {}
    int mValue = 0;
};

TEST(DestructableSingleton, ReportsUseAfterShutDownAndStartsAnew) {
    KCounter::GetInstance().mValue = 7;
    EXPECT_EQ(KCounter::GetInstance().mValue, 7);

    NSingletons::DestroySingletons();

    EXPECT_FALSE(KCounter::IsInstanceCreated());
    // Use after destruction must fail this check, and still yields a new counter that starts at 0.
    const KExpectedChecks checks{"!sDestructed"};
    EXPECT_EQ(KCounter::GetInstance().mValue, 0);
}

TEST(Text, BytesThatAreNotUtf8AreLatin1) {
    EXPECT_EQ(ToUtf8("T\xFCr"), "Tür");
    EXPECT_EQ(ToUtf8("Tür €"), "Tür €");
    // No valid sequence, so each byte is converted by itself: 0xC0 to À and 0xAF to ¯.
    EXPECT_EQ(ToUtf8("\xC0\xAF"), "À¯") << "overlong form";
    EXPECT_EQ(ToUtf8("\xED\xA1\xA1"), "í¡¡") << "surrogate";
    EXPECT_EQ(ToUtf8("\xE2\xA2"), "â¢") << "cut sequence";
}

}  // namespace
