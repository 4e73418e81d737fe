#include "host/setup/block/GenericConfiguration.h"

#include <locale>
#include <sstream>

#include "host/base/MessageBox.h"
#include "host/base/texts/GeneralTexts.h"

namespace {

KBool WriteBrokenLine(std::string_view line) {
    while (line.size() > KPersistency::kMaxLineLength) {
        const std::size_t blank = line.rfind(' ', KPersistency::kMaxLineLength);
        if (blank == std::string_view::npos || !KPersistency::WriteLine(line.substr(0, blank))) {
            return kFalse;
        }
        line.remove_prefix(blank + 1);
    }
    return KPersistency::WriteLine(line);
}

}  // namespace

KBool NTextForm::Write(const std::function<void(std::ostream&)>& write) {
    std::stringstream stream;
    stream.imbue(std::locale::classic());
    write(stream);
    KBool isWritten = !stream.fail();
    for (std::string line; isWritten && std::getline(stream, line);) {
        isWritten = WriteBrokenLine(line);
    }
    return isWritten;
}

void NTextForm::Read(const std::type_info& type, const std::function<void(std::istream&)>& read) {
    KPersistency::AssertNotBinary();
    std::stringstream strm;
    strm.imbue(std::locale::classic());
    while (KPersistency::QObjectContinues() && KPersistency::ReadLine()) {
        strm << KPersistency::sCurrentReaderState << '\n';
    }
    HOST_CHECK(!!strm);
    read(strm);
    if (strm.fail()) {
        PopupAppMsgBox(fmt::sprintf("%s\n\nCause: %s", LoadResourceText(NGeneralText::kConfigurationDataUnreadable),
                                    get_type_info_name(type)));
    }
}
