/*
 * Checks that a thread's checksum models are its own: the second thread can still set a model for
 * an entry already taken in the first.
 */
#include <thread>

#include "lin/channel/LinChecksumModelManager.h"
#include "support/ModuleFixture.h"

namespace {

using enum KLinChecksumModel;
using ChecksumModels = KModuleFixture;

TEST_F(ChecksumModels, BelongToOneThread) {
    KLinChecksumModelManager::GetInstance().SetChecksumModel(1, 5, kEnhanced);
    std::thread([] { EXPECT_TRUE(KLinChecksumModelManager::GetInstance().SetChecksumModel(1, 5, kClassic)); }).join();
    EXPECT_EQ(KLinChecksumModelManager::GetInstance().GetChecksumModel(1, 5), kEnhanced);

    // This thread already has its manager, so constructing another trips the check.
    const KExpectedChecks checks{"0 == KAnlyzThreadEnvironment::Instance()->mLinChecksumModelManager"};
    EXPECT_EQ(KLinChecksumModelManager().GetChecksumModel(1, 5), kUnknown);
}

}  // namespace
