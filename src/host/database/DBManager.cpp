/*
 * Shares each open file among its users by counting references, and tells listeners when a
 * database goes. Open returns null on a broken file instead of throwing, and passes warnings and
 * errors alike through ReportOnce.
 */
#include "host/database/DBManager.h"

#include <algorithm>
#include <utility>

#include "host/base/Check.h"
#include "host/database/DatabaseReader.h"

namespace TarnLib {

const IDBNetwork* IDBManager::Open(const NPathUtils::KPath& file) {
    // Entries are compared by absolute path, so different relative spellings of a path can share
    // one entry.
    const NPathUtils::KPath absolute = file.GetAbsolute();
    const auto open = std::ranges::find_if(
        mOpenDatabases, [&](const KOpenDatabase& each) { return each.mpDatabase->GetFile() == absolute; });
    if (open != mOpenDatabases.end()) {
        ++open->mReferences;
        return open->mpDatabase.get();
    }
    try {
        KReadResult result = ReadDatabaseFile(absolute, GetDefaultDatabaseName(absolute));
        ReportOnce(absolute, KSeverity::kWarning, result.mWarnings);
        mOpenDatabases.push_back({std::move(result.mpBus), 1});
        return mOpenDatabases.back().mpDatabase.get();
    } catch (const KDatabaseError& error) {
        ReportOnce(absolute, KSeverity::kError, {error.what()});
        return nullptr;
    }
}

void IDBManager::Close(const IDBNetwork& database) {
    const auto open = std::ranges::find_if(
        mOpenDatabases, [&](const KOpenDatabase& each) { return each.mpDatabase.get() == &database; });
    if (HOST_CHECK(open != mOpenDatabases.end()) && --open->mReferences == 0) {
        Destroy(open);
    }
}

void IDBManager::CloseAll() {
    // Reference counts are ignored here. The loop starts from the front each time because a
    // listener may change the list while it is notified.
    while (!mOpenDatabases.empty()) {
        Destroy(mOpenDatabases.begin());
    }
    mLastMessages.clear();
}

void IDBManager::Destroy(std::vector<KOpenDatabase>::iterator position) {
    // The entry leaves the list before listeners hear of it, so a lookup from a listener can't
    // find it; the local pointer keeps the object valid for them.
    const auto pDatabase = std::move(position->mpDatabase);
    mOpenDatabases.erase(position);
    mListeners.Notify(&IDatabaseEvents::OnDatabaseClosing, *pDatabase);
}

void IDBManager::ReportOnce(const NPathUtils::KPath& file, KSeverity severity,
                            const std::vector<std::string>& messages) {
    // The new list is stored even when it is empty. A file that fails, then reads without
    // messages, then fails the same way is therefore reported twice.
    if (std::exchange(mLastMessages[file.ToStdString()], messages) != messages) {
        for (const std::string& message : messages) {
            WriteOutput(KOutputPage::kSystem, severity, message);
        }
    }
}

}  // namespace TarnLib
