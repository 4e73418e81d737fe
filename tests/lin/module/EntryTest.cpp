/*
 * Follows the LIN module from loading to the start of a measurement. The entry points are looked
 * up in the built library or taken from kLinModule, handed to a KApplication that attaches them,
 * and then called again to show that initialisation and callbacks are made once. The last tests
 * prepare measurements and check what the managers for baudrates, checksum models and masters know
 * afterwards. These managers are shared by the whole module, so leftovers from one measurement
 * would show in the next.
 */
#include <dlfcn.h>

#include <gmock/gmock.h>

#include "host/base/LINCallbacks.h"
#include "host/base/WindowsCallbacks.h"
#include "host/measurement/Measurement.h"
#include "host/setup/Networks.h"
#include "lin/base/Initialization.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/channel/LinChecksumModelManager.h"
#include "lin/channel/LinMasterManager.h"
#include "lin/module/Entry.h"
#include "support/Files.h"
#include "support/NetworkFixture.h"

namespace {

// Gives null for a name that the library doesn't export, so the result has to be checked before it
// is called.
template <typename Function>
Function* Find(void* pLibrary, const char* pName) {
    return reinterpret_cast<Function*>(::dlsym(pLibrary, pName));
}

TEST(Entry, IsFoundByTheLoaderAndAlwaysHandsOverTheSameCallbacks) {
    void* pLibrary = ::dlopen(BuiltFile("lib/liblin.so").Native().c_str(), RTLD_NOW);
    ASSERT_NE(pLibrary, nullptr) << ::dlerror();
    const KModuleEntry module{Find<bool(KAttachReason)>(pLibrary, "DllMain"), Find<void()>(pLibrary, "TQInitLinDll"),
                              Find<void()>(pLibrary, "TQInitLINCallbacks")};
    ASSERT_TRUE(module.mpMain && module.mpInitialize && module.mpInitializeCallbacks);
    EXPECT_NE(Find<void()>(pLibrary, "TQPrepareLinMeasurement"), nullptr);

    KApplication application({});
    ASSERT_TRUE(application.Attach(module));
    const auto* pCallbacks = TQModules::GetLINCallbacks();
    ASSERT_NE(pCallbacks, nullptr);

    // Emptying the slot first proves that the second call fills it again, and with the same
    // object.
    TQModules::SetLINCallbacks(nullptr);
    module.mpInitializeCallbacks();
    EXPECT_EQ(TQModules::GetLINCallbacks(), pCallbacks);
}

// Without a KApplication the process attach is refused, while a thread attach has nothing to
// refuse.
TEST(Entry, RefusesToLoadWithoutAHost) {
    EXPECT_FALSE(DllMain(KAttachReason::kProcessAttach));
    EXPECT_TRUE(DllMain(KAttachReason::kThreadAttach));
}

TEST(Entry, AsksTheHostForInitialisationUntilItHasHappened) {
    // Static because the lambda has to become a plain function pointer and so can't capture
    // anything.
    static int sRequests = 0;
    KModuleEntry module = kLinModule;
    module.mpInitialize = [] {
        if (++sRequests == 2) {
            TQInitLinDll();
        }
    };
    KApplication application({});
    ASSERT_TRUE(application.Attach(module));
    EXPECT_EQ(sRequests, 0);

    // The first request is ignored and the second initialises, so calls three and four must not
    // ask again: four calls, two requests.
    for (int call = 0; call < 4; ++call) {
        TQAssertInitializedLinDll();
    }
    EXPECT_EQ(sRequests, 2);
}

TEST(Entry, InitialisesOnce) {
    KApplication application({});
    ASSERT_TRUE(application.Attach(kLinModule));
    TQAssertInitializedLinDll();
    // A reference to the list itself, so the size read after the second initialisation is the
    // current one.
    const auto& systems = TQModules::GetWindowsCallbacks().GetWaitingHLSystems();
    ASSERT_EQ(systems.size(), 1U);
    const KLinBaudrateManager* pManager = &GetLinBaudrateManager();

    TQInitLinDll();
    EXPECT_EQ(systems.size(), 1U);
    EXPECT_EQ(&GetLinBaudrateManager(), pManager);
}

using MeasurementPreparation = KNetworkFixture;

TEST_F(MeasurementPreparation, RunsEachChannelAtItsDatabaseRateAndForgetsWhatTheLastMeasurementTaught) {
    LoadExample("seat.ldf", 2);
    LoadExample("door.ldf", 64);
    TQPrepareLinMeasurement();
    KLinBaudrateManager& rates = GetLinBaudrateManager();
    EXPECT_EQ(rates.GetBaudrate(2), 10417U);
    EXPECT_EQ(rates.GetBaudrate(64), 19200U);
    EXPECT_EQ(rates.GetBaudrate(1), 0U);

    // Leaves traces on purpose: a rate on a channel without a database and a learned checksum
    // model. With the configuration closed, the next preparation must wipe these and the rates
    // that came from the databases.
    rates.SetBaudrate(1, 9600);
    KLinChecksumModelManager::GetInstance().SetChecksumModel(2, 9, KLinChecksumModel::kClassic);
    CloseConfiguration();
    TQPrepareLinMeasurement();
    EXPECT_EQ(rates.GetBaudrate(1), 0U);
    EXPECT_EQ(rates.GetBaudrate(2), 0U);
    EXPECT_EQ(KLinChecksumModelManager::GetInstance().GetChecksumModel(2, 9), KLinChecksumModel::kUnknown);
    EXPECT_THAT(mOutput.Lines(), testing::IsEmpty());
}

TEST_F(MeasurementPreparation, LetsTheMasterManagerSeeTheFirstMeasurement) {
    LoadExample("door.ldf");
    TQPrepareLinMeasurement();
    KNodeChain chain;
    KMeasurement measurement(KMeasurementMode::kOnline, chain);
    measurement.Start();
    EXPECT_NE(KLinMasterManager::GetInstance().GetCurrentMasterNode(1), nullptr);
}

}  // namespace
