/*
 * Turns each event it is handed into a binary object or a line of text and then forwards the
 * event. Writes go into a replacing file, and a failure there is thrown with the file's own error
 * text.
 */
#include "linhost/log/LogWriter.h"

#include "host/base/Text.h"
#include "linhost/StandardOutput.h"

KLogWriter::KLogWriter(const std::string& fileName)
    : KRNTransferbox(0, fileName),
      mFile(fileName == "-" ? KReplacingFile::ForStandardOutput() : KReplacingFile(NPathUtils::KPath(fileName))),
      mIsBinary(EqualsIgnoringCase(std::filesystem::path(fileName).extension().native(), ".rvf")),
      mFormat{GetGlobalParametersData().mIsSymbolic ? KPrintMode::kSymbolic : KPrintMode::kNumeric,
              GetGlobalParametersData().mNumberBase} {
    Expect(!mFile.GetError());
    if (!mIsBinary) {
        // Even the default is stated, so that logs can be joined.
        Expect(Write(gIsHex() ? "# numbers: hex\n" : "# numbers: dec\n"));
    }
}

bool KLogWriter::MainDispatcher(KGeneralEvent& event) {
    Expect(mIsBinary ? event.LogToRVF(*this) : WriteLine(event));
    return Forward(event);
}

void KLogWriter::Commit() {
    Expect(mFile.Commit());
}

bool KLogWriter::WriteLine(const KGeneralEvent& event) {
    event.CoerceToString(mLine, mFormat, event.GetMsgTimeNS());
    // Trailing blanks are dropped. A line of nothing but blanks writes nothing and still counts as
    // success.
    const std::size_t last = std::string_view(mLine.data()).find_last_not_of(' ');
    if (last == std::string_view::npos) {
        return true;
    }
    // The newline overwrites the character after the last non-blank. With `last` at 9, eleven
    // bytes go out, and no terminating null is needed.
    mLine[last + 1] = '\n';
    return Write({mLine.data(), last + 2});
}

void KLogWriter::Expect(bool succeeded) const {
    if (!succeeded) {
        throw KFailure(NameOutput(GetName()) + ": " + mFile.GetError().message());
    }
}
