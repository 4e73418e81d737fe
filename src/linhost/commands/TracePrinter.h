#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "host/measurement/RuntimeNode.h"
#include "host/trace/DetailViewContent.h"
#include "host/trace/TraceWindow.h"

/// A trace column as the user names it.
struct KColumnName {
    std::string_view mName;
    KTraceControlColumn mColumn;
    std::string_view mHeader;
    std::string_view mMeaning;
};

/// Every column that "linhost trace" can show, in the order of its help.
std::span<const KColumnName> GetColumnNames();

/// The help's sentence that names the columns whose cells are filled only once the next event of the channel has come.
std::string DescribeColumnsOfNextEvent();

/// One sub-line: its name, its value in words and its raw value.
struct KSubline {
    std::string mName;
    std::string mValue;
    std::string mRaw;
};

/// Prints the lines of a trace window as a table, or as comma-separated values.
class KTracePrinter final : public KRNFinalbox {
public:
    struct KOptions {
        std::vector<const KColumnName*> mColumns;
        bool mIsExpanded = false;
        bool mHasDetails = false;
        bool mHasTransport = false;
        bool mIsCsv = false;
        bool mIsColoured = false;
    };

    /// `onClosed` is called when standard output goes away, as the reader has all it wanted, or fails.
    KTracePrinter(KOptions options, std::function<void()> onClosed);
    bool MainDispatcher(KGeneralEvent& event) override;
    /// Prints what is still held back, and all that waits in the buffer. Throws KFailure if standard output has failed.
    void Finish();

private:
    /// Prints what is still held back, and all that waits in the buffer; the error of a write waits for Finish.
    void PrintAll();
    void PrintReadyLines();
    void PrintFront();
    /// Straight into the output, which is what makes the table fast.
    void PrintTableLine(const KTraceWindow::KLine& line);
    void SetWidths();
    void PrintHeader(const std::vector<std::string>& cells);
    void PrintSublines(const std::vector<KSubline>& sublines);
    void PrintDetails(const KDetailViewContent& details);
    void PrintCsvHeader();
    /// One row for each sub-line and each row of the detail view, else one for the line alone.
    void PrintCsvLine(const std::vector<std::string>& cells, const std::vector<KSubline>& sublines,
                      const KDetailViewContent& details);
    void Flush();

    KOptions mOptions;
    std::function<void()> mOnClosed;
    bool mIsClosed = false;
    std::error_code mError;  ///< Of the write that closed the output, unless the reader went away.
    KTraceWindow mWindow;
    bool mWaitsForNextEvent;
    std::vector<std::size_t> mWidths;
    bool mHasWidths = false;
    std::string mOutput;
};
