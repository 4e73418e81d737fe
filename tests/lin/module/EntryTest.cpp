#include <dlfcn.h>

#include <gmock/gmock.h>

#include "host/base/LINCallbacks.h"
#include "host/base/WindowsCallbacks.h"
#include "lin/base/Initialization.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/module/Entry.h"
#include "support/Files.h"

namespace {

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

    KApplication application({});
    ASSERT_TRUE(application.Attach(module));
    const auto* pCallbacks = TQModules::GetLINCallbacks();
    ASSERT_NE(pCallbacks, nullptr);

    TQModules::SetLINCallbacks(nullptr);
    module.mpInitializeCallbacks();
    EXPECT_EQ(TQModules::GetLINCallbacks(), pCallbacks);
}

TEST(Entry, RefusesToLoadWithoutAHost) {
    EXPECT_FALSE(DllMain(KAttachReason::kProcessAttach));
    EXPECT_TRUE(DllMain(KAttachReason::kThreadAttach));
}

TEST(Entry, AsksTheHostForInitialisationUntilItHasHappened) {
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

    for (int call = 0; call < 4; ++call) {
        TQAssertInitializedLinDll();
    }
    EXPECT_EQ(sRequests, 2);
}

TEST(Entry, InitialisesOnce) {
    KApplication application({});
    ASSERT_TRUE(application.Attach(kLinModule));
    TQAssertInitializedLinDll();
    const auto& systems = TQModules::GetWindowsCallbacks().GetWaitingHLSystems();
    ASSERT_EQ(systems.size(), 1U);
    const KLinBaudrateManager* pManager = &GetLinBaudrateManager();

    TQInitLinDll();
    EXPECT_EQ(systems.size(), 1U);
    EXPECT_EQ(&GetLinBaudrateManager(), pManager);
}

}  // namespace
