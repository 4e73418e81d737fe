/*
 * Decides whether a configuration line belongs to a layout version, and writes or reads it by
 * running its items in list order over one text stream, so that order is part of the file format.
 */
#include "lin/tester/storage/StoredLine.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include "host/archive/Persistency.h"
#include "host/base/Check.h"

namespace SlaveConformanceTester {

// A version of 0 or -3 counts as 1, so lines with mFirstVersion 1 stay in.
bool KStoredLine::IsIn(int version) const {
    // Whatever a damaged file gives as its version, the lines of the first layout are there.
    return mFirstVersion <= std::max(version, 1) && (!mIsPresent || mIsPresent());
}

bool KStoredLine::Write() const {
    KPersistency::AssertNotBinary();
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    const char* pSeparator = "";
    for (const KStoredItem& item : mItems) {
        // The exchange yields the empty text once and a blank afterwards: three items get two
        // blanks.
        item.Write(stream << std::exchange(pSeparator, " "));
    }
    return KPersistency::WriteLine(stream.view());
}

void KStoredLine::Read() const {
    KPersistency::AssertNotBinary();
    if (!KPersistency::ReadLine()) {
        PersistencyAssertFail("kTrue == ret", __FILE__, __LINE__);
        return;
    }
    std::istringstream stream(KPersistency::sCurrentReaderState);
    stream.imbue(std::locale::classic());
    if (mBeforeParsing) {
        mBeforeParsing();
    }
    for (const KStoredItem& item : mItems) {
        item.Read(stream);
    }
    if (mAfterParsing) {
        mAfterParsing();
    }
}

}  // namespace SlaveConformanceTester
