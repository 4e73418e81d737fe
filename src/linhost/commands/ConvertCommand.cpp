/*
 * Implements the convert command, which replays a text log through a chain whose log writer puts
 * it out again in the chosen form. The number base and the use of names are global parameters, so
 * they are set before the replay runs. The output is committed only at the end.
 */
#include <CLI/CLI.hpp>

#include "linhost/Commands.h"
#include "linhost/InputCheck.h"
#include "linhost/log/LogWriter.h"
#include "linhost/log/Replay.h"

namespace {

class KConvertCommand final : public ICommand {
public:
    CLI::App& Describe(CLI::App& launcher) override {
        CLI::App& command = *launcher.add_subcommand("convert", "Write a text log anew, as text or as a binary log");
        command.add_option("LOG", mLog, "The text log, or - for standard input")->required()->type_name("");
        command
            .add_option("-o,--output", mOutput,
                        "The new log: binary if it ends in .rvf, else text; - for standard output")
            ->required()
            ->type_name("OUT");
        command.add_flag("--dec", mIsDecimal, "Write decimal numbers in place of hexadecimal ones");
        command.add_flag("--symbolic", mIsSymbolic, "Write the names that the --ldf files give the frames");
        command.footer("Example:\n  linhost convert examples/door.log --ldf examples/door.ldf --symbolic -o named.log");
        return command;
    }

    KExitStatus Run(const KCommonOptions& /*options*/) override {
        KReplay replay(mLog);
        CheckIsNoInput(mOutput);
        GetGlobalParametersData().mNumberBase = mIsDecimal ? KNumberBase::kDecimal : KNumberBase::kHexadecimal;
        GetGlobalParametersData().mIsSymbolic = mIsSymbolic;

        auto& writer = replay.GetChain().Emplace<KLogWriter>(mOutput);
        const KExitStatus status = replay.Run();
        // Standard output has had the lines that were read; a file is put in place only when it holds the whole log.
        if (status != KExitStatus::kSuccess && mOutput != "-") {
            // Leaves before Commit, so the lines read so far don't become the new file.
            throw KFailure(mOutput + ": nothing was written, as the log has lines that could not be read");
        }
        // Reached after a full replay, or after a faulty one to standard output. The status is
        // still returned, so the caller learns of the faulty lines.
        writer.Commit();
        return status;
    }

private:
    std::string mLog;
    std::string mOutput;
    bool mIsDecimal = false;
    bool mIsSymbolic = false;
};

}  // namespace

std::unique_ptr<ICommand> MakeConvertCommand() {
    return std::make_unique<KConvertCommand>();
}
