/*
 * Keeps, for each analysis thread, a table of checksum models by channel and identifier, created
 * when GetInstance() is first called on that thread. Reading and writing share the lookup in
 * FindEntry(), so an entry that doesn't exist reads as unknown and is left out on writing. Reset()
 * must run before the first lookup, which the constructor sees to.
 */
#include "lin/channel/LinChecksumModelManager.h"

#include "host/base/Check.h"
#include "host/base/Threads.h"
#include "lin/base/Initialization.h"
#include "lin/record/StateRecords.h"

KLinChecksumModelManager& KLinChecksumModelManager::GetInstance() {
    auto& pManager = KAnlyzThreadEnvironment::Instance()->mLinChecksumModelManager;
    if (!pManager) {
        pManager = std::make_shared<KLinChecksumModelManager>();
    }
    return *pManager;
}

KLinChecksumModelManager::KLinChecksumModelManager() {
    // Holds when GetInstance() creates the table, because the pointer is assigned only after the
    // constructor has returned.
    HOST_CHECK_AS(!KAnlyzThreadEnvironment::Instance()->mLinChecksumModelManager,
                  "0 == KAnlyzThreadEnvironment::Instance()->mLinChecksumModelManager");
    NThreads::ExecuteOnMainThread(&TQAssertInitializedLinDll);
    Reset();
}

KLinChecksumModel KLinChecksumModelManager::GetChecksumModel(KChannel channel, std::uint8_t id) const {
    // The cast only lets a const method share the lookup; the entry is read, not changed.
    const KLinChecksumModel* pEntry = const_cast<KLinChecksumModelManager&>(*this).FindEntry(channel, id);
    return pEntry != nullptr ? *pEntry : KLinChecksumModel::kUnknown;
}

bool KLinChecksumModelManager::SetChecksumModel(KChannel channel, std::uint8_t id, KLinChecksumModel model) {
    KLinChecksumModel* pEntry = FindEntry(channel, id);
    // Reporting the model that is already stored gives false as well.
    if (pEntry == nullptr || *pEntry != KLinChecksumModel::kUnknown) {
        return false;
    }
    *pEntry = model;
    return true;
}

bool KLinChecksumModelManager::SetChecksumModel(const KILinChecksumInfo* pInfo) {
    return SetChecksumModel(pInfo->mChannel, pInfo->mId, pInfo->mModel);
}

void KLinChecksumModelManager::SetChecksumModel(const KILinCSModelUpdate* pUpdate) {
    for (const std::uint8_t update : pUpdate->GetValidUpdates()) {
        if (KLinChecksumModel* pEntry = FindEntry(pUpdate->mChannel, KILinCSModelUpdate::IdOf(update))) {
            *pEntry = KILinCSModelUpdate::ModelOf(update);
        }
    }
}

void KLinChecksumModelManager::Reset() {
    for (auto& row : mModels) {
        row.fill(KLinChecksumModel::kUnknown);
    }
}

KLinChecksumModel* KLinChecksumModelManager::FindEntry(KChannel channel, std::uint8_t id) {
    auto* pRow = mModels.Find(channel);
    // The row has 60 entries, so 59 is the last valid index and 60 gives null.
    return pRow != nullptr && id < pRow->size() ? &(*pRow)[id] : nullptr;
}
