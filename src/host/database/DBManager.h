#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/base/ListenerList.h"
#include "host/base/WriteWindow.h"
#include "host/database/Bus.h"

namespace TarnLib {

class IDatabaseEvents {
public:
    /// The database is destroyed when this returns, and must not be closed any more.
    virtual void OnDatabaseClosing(const IDBNetwork& database) = 0;

protected:
    ~IDatabaseEvents() = default;
};

/// Opens databases that belong to no channel, such as node capability files. Main thread only.
class IDBManager {
public:
    /// A file that is open already gives the same database once more, and needs one more Close. Null if the file
    /// can't be read; the write window then tells why.
    const IDBNetwork* Open(const NPathUtils::KPath& file);

    /// After the last Close, the next Open reads the file anew.
    void Close(const IDBNetwork& database);

    /// Whoever still holds a database hears of it through IDatabaseEvents. A file opened after it reports its messages
    /// once more.
    void CloseAll();

    void RegisterEvents(IDatabaseEvents& listener) { mListeners.Add(&listener); }
    void UnregisterEvents(const IDatabaseEvents& listener) { mListeners.Remove(&listener); }

private:
    struct KOpenDatabase {
        std::shared_ptr<const IDBNetwork> mpDatabase;
        int mReferences = 0;
    };

    void Destroy(std::vector<KOpenDatabase>::iterator position);
    void ReportOnce(const NPathUtils::KPath& file, KSeverity severity, const std::vector<std::string>& messages);

    std::vector<KOpenDatabase> mOpenDatabases;
    KListenerList<IDatabaseEvents> mListeners;

    /// By file. Callers reopen a file for every question, which must not flood the write window.
    std::map<std::string, std::vector<std::string>> mLastMessages;
};

}  // namespace TarnLib
