#pragma once

#include <string>

#include "host/base/ReplacingFile.h"
#include "host/log/Ravel.h"
#include "host/measurement/RuntimeNode.h"

/// Logs the events that pass it: as binary objects if the file's name ends in ".rvf", else as text in the host's
/// number base and with or without names, as that is set now. Whenever the file fails, KFailure is thrown.
class KLogWriter final : public KRNTransferbox, private IRVFFile {
public:
    /// The name "-" stands for standard output.
    explicit KLogWriter(const std::string& fileName);

    bool MainDispatcher(KGeneralEvent& event) override;

    /// Puts the log in place. Until then an earlier file of its name is untouched.
    void Commit();

private:
    bool Write(std::string_view bytes) override { return mFile.Write(bytes); }
    bool WriteLine(const KGeneralEvent& event);
    void Expect(bool succeeded) const;

    KReplacingFile mFile;
    bool mIsBinary;
    KLogFormat mFormat;
    KLogLine mLine{};
};
