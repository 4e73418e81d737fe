/*
 * Turns the events of a replay into a table or comma-separated rows on standard output.
 * MainDispatcher puts the events worth a line into mWindow; PrintReadyLines takes lines off its
 * front, PrintFront formats them into mOutput, and Flush writes that buffer out in large pieces.
 * Lines wait in the window for two reasons: the table needs a sample to set its widths, and some
 * columns are filled only by the channel's next event. A failed write closes the output for good
 * and is reported by Finish, which has to be called at the end, since the destructor writes
 * nothing.
 */
#include "linhost/commands/TracePrinter.h"

#include <algorithm>
#include <array>
#include <system_error>

#include <fmt/format.h>

#include "lin/trace/NextEventColumns.h"
#include "linhost/StandardOutput.h"

namespace {

using enum KTraceControlColumn;

// Searched by mName for --columns and by mColumn for the help, so both must be unique here. The
// printer's options point into this table. The first text is also the CSV header, the third the
// table's.
constexpr std::array kColumnNames{
    KColumnName{"time", kTime, "Time", "when the event ended, in seconds"},
    KColumnName{"channel", kChannel, "Chn", "the LIN channel"},
    KColumnName{"id", kIdentifier, "ID", "the frame identifier, with its protected form"},
    KColumnName{"name", kName, "Name", "the frame's name, with what it carries"},
    KColumnName{"id-name", kIdentifierShowingName, "ID or name", "the name, sorted by identifier"},
    KColumnName{"type", kEventType, "Event type", "what kind of event it is"},
    KColumnName{"dir", kDirection, "Dir", "Rx or Tx"},
    KColumnName{"dlc", kDlc, "DLC", "the number of data bytes"},
    KColumnName{"data", kData, "Data", "the data bytes, or what the event tells"},
    KColumnName{"data2", kDataSecondForm, "Data bytes", "the data bytes alone"},
    KColumnName{"checksum", kChecksum, "Checksum", "the checksum and its model"},
    KColumnName{"sender", kSender, "Sender", "the node that sent the frame"},
    KColumnName{"source", kSource, "Source", "who sent a transport message"},
    KColumnName{"destination", kDestination, "Destination", "whom a transport message was for"},
    KColumnName{"duration", kFrameDuration, "Frame duration", "from the start of the frame to its end"},
    KColumnName{"slave", kStateMachineId, "Slave", "the slave's state machine"},
    KColumnName{"state", kStateMachineState, "State", "the state of the state machine, or the bus's state before"},
    KColumnName{"byte1", kEventByte1, "Byte 1", "a further value of state events"},
    KColumnName{"byte2", kEventByte2, "Byte 2", "the offending byte of a receive error, or another value"},
    KColumnName{"header-duration", kHeaderDuration, "Header duration", "the header's length"},
    KColumnName{"break", kSyncBreak, "Sync break", "the sync break's length"},
    KColumnName{"delimiter", kSyncDelimiter, "Sync delimiter", "the sync delimiter's length"},
    KColumnName{"response-duration", kResponseDuration, "Response duration", "the response's length"},
    KColumnName{"response-space", kResponseSpace, "Response space", "from the header to the first data byte"},
    KColumnName{"count", kEventCounter, "Count", "how many events of the kind came so far"},
    KColumnName{"bus", kBus, "Bus", "the bus of the simulation setup"},
    KColumnName{"network", kDatabaseNetwork, "Network", "the network of the description file"},
    KColumnName{"start", kStartOfFrame, "Start of frame", "when the frame began"},
    KColumnName{"header-tolerance", kHeaderTolerance, "Header tolerance",
                "how much longer than nominal the header was"},
    KColumnName{"response-tolerance", kResponseTolerance, "Response tolerance",
                "how much longer than nominal the response was"},
    KColumnName{"interbyte", kResponseInterbyteSpaces, "Inter-byte spaces", "the spaces between response bytes"},
    KColumnName{"baudrate", kBaudrate, "Baud rate", "the header's baud rate and its deviation"},
    KColumnName{"response-baudrate", kResponseBaudrate, "Response baud rate", "the response's baud rate"},
    KColumnName{"header-bytes", kHeaderBytes, "Header bytes", "the sync byte and the protected identifier"},
    KColumnName{"frame-bytes", kDataAndChecksumBytes, "Data and checksum", "the data bytes and the checksum"},
    KColumnName{"header-space", kHeaderInterbyteSpace, "Header inter-byte space", "the space inside the header"},
    KColumnName{"slot-delay", kSlotDelay, "Slot delay", "from this frame's start to the next event's"},
    KColumnName{"interframe", kInterframeSpace, "Interframe space", "from this frame's end to the next event's start"},
    KColumnName{"bus-idle", kBusIdle, "Bus idle", "from the previous event's end to this start"},
};

/// The columns that every event fills, whatever it is.
constexpr std::array kColumnsOfEveryEvent{kTime, kChannel, kBus};

/// Whether the event shows more than when it came and on which bus. The events that only bring the module news, such
/// as baud rates and checksum models, show nothing else, and their lines would be blank.
bool HasSomethingToShow(const KGeneralEvent& event) {
    const auto shows = [&event](KTraceControlColumn column) {
        KTraceControlLineItem item;
        return event.GetItem(column, item) != 0 && !item.mCell.IsEmpty();
    };
    // Frames, the bulk of a log, have a length, and it costs least to ask for.
    return shows(kDlc) || std::ranges::any_of(kColumnNames, [&shows](const KColumnName& name) {
               // All the known columns are asked, not just the chosen ones: with --columns
               // time,sender, an event that fills only Data still gets its line, with the sender
               // blank.
               return std::ranges::find(kColumnsOfEveryEvent, name.mColumn) == kColumnsOfEveryEvent.end() &&
                      shows(name.mColumn);
           });
}

/// So many lines at most wait for the event that completes them; beyond that the oldest goes out as it is.
constexpr std::size_t kMaxHeldLines = 4096;
/// The first lines set the widths of the columns.
constexpr std::size_t kLinesForWidths = 256;
/// Where the first lines have a longer cell, it sticks out of its column: a few long texts shouldn't spread the table.
constexpr std::size_t kMaxFirstWidth = 40;
constexpr std::size_t kOutputChunk = 1 << 16;

std::vector<KSubline> GetSublines(const KGeneralEvent& event) {
    std::vector<KSubline> sublines;
    if (event.HasSublines(0) == 0) {
        return sublines;
    }
    const int count = event.GetSublineCount(0);
    for (int index = 0; index < count; ++index) {
        KTraceControlSublineInformation info{{index}, KTraceControlSignalSortCriteria::kUnsorted};
        const auto cellOf = [&](KTraceSublineColumn column) {
            KTraceViewLineItem item;
            event.SublineGetItem(info, column, item);
            return item.mCell.ToString();
        };
        KSubline subline{cellOf(KTraceSublineColumn::kName), cellOf(KTraceSublineColumn::kValue),
                         cellOf(KTraceSublineColumn::kRawValue)};
        if (!subline.mName.empty() || !subline.mValue.empty() || !subline.mRaw.empty()) {
            sublines.push_back(std::move(subline));
        }
    }
    return sublines;
}

/// The nearest of the terminal's eight colours; nothing for black and white, which the terminal has already.
std::string_view TerminalColour(const KTraceControlLineDisplayAttributes& attributes) {
    if (!attributes.mTextColor) {
        return {};
    }
    const KColorRef colour = *attributes.mTextColor;
    // Each colour channel, red in the lowest byte, gives one bit, set from 0x80 up. 0x00FFFF has
    // red and green, 1 + 2 = 3, and becomes yellow, \033[33m; 0x808080 gives 7 and 0x7F7F7F gives
    // 0, both without a code.
    const unsigned code = ((colour & 0xFF) >= 0x80 ? 1U : 0U) | ((colour >> 8 & 0xFF) >= 0x80 ? 2U : 0U) |
                          ((colour >> 16 & 0xFF) >= 0x80 ? 4U : 0U);
    constexpr std::array<std::string_view, 8> kCodes{
        "", "\033[31m", "\033[32m", "\033[33m", "\033[34m", "\033[35m", "\033[36m", "",
    };
    return kCodes[code];
}

/// Quoted where the text would otherwise break the row.
void AppendCsvField(std::string& row, std::string_view text) {
    // A blank at either end also calls for quotes, as programs that read CSV may trim it. The test
    // for empty text guards front() and back(). The text a,"b" becomes "a,""b""".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos &&
        (text.empty() || (text.front() != ' ' && text.back() != ' '))) {
        row += text;
        return;
    }
    row += '"';
    for (const char character : text) {
        if (character == '"') {
            row += '"';
        }
        row += character;
    }
    row += '"';
}

}  // namespace

std::span<const KColumnName> GetColumnNames() {
    return kColumnNames;
}

std::string DescribeColumnsOfNextEvent() {
    std::vector<std::string_view> names(NLinTrace::kColumnsOfNextEvent.size());
    std::ranges::transform(NLinTrace::kColumnsOfNextEvent, names.begin(), [](KTraceControlColumn column) {
        // Every column of kColumnsOfNextEvent needs an entry in kColumnNames, as the result of the
        // search is used without a test for the end.
        return std::ranges::find(kColumnNames, column, &KColumnName::mColumn)->mName;
    });
    // Needs at least one name. The last is split off for the "and": a, b, c gives "a, b and c",
    // while a single name leaves the list empty and takes the singular sentence.
    const std::string_view last = names.back();
    names.pop_back();
    return names.empty() ? fmt::format("The column {} waits for the next event of its channel.", last)
                         : fmt::format("The columns {} and {} wait for the next event of their channel.",
                                       fmt::join(names, ", "), last);
}

/// `onClosed` is called when standard output goes away, as the reader has all it wanted, or fails.
KTracePrinter::KTracePrinter(KOptions options, std::function<void()> onClosed)
    : KRNFinalbox(0, {}),
      mOptions(std::move(options)),
      mOnClosed(std::move(onClosed)),
      mWindow(KTraceWindowMode::kScrolling, kMaxHeldLines + 1),
      mWaitsForNextEvent(std::ranges::any_of(
          mOptions.mColumns, [](const KColumnName* pName) { return NLinTrace::IsFilledAtNextEvent(pName->mColumn); })) {
    // mOptions is read here, as `options` has been moved from; mWaitsForNextEvent, too, is set
    // from mOptions, which works because mOptions is declared before it. A column is at least as
    // wide as its header.
    for (const KColumnName* pName : mOptions.mColumns) {
        mWidths.push_back(pName->mHeader.size());
    }
    // The CSV header goes into the buffer at once, so even a log without events yields it. The
    // table's header waits for SetWidths and thus for a first line.
    if (mOptions.mIsCsv) {
        PrintCsvHeader();
    }
}

bool KTracePrinter::MainDispatcher(KGeneralEvent& event) {
    switch (event.GetType()) {
        case KEventType::kMeasurementStart:
            // Only the lines go; mOutput stays, as it may already hold the CSV header.
            mWindow.Clear();
            return true;
        case KEventType::kMeasurementStop:
            PrintAll();
            return true;
        case KEventType::kLinTransportMessage:
            // Without --transport these messages are dropped here; they never come to the test in
            // the default case.
            if (mOptions.mHasTransport) {
                mWindow.AddWithoutFilters(event);
            }
            break;
        default:
            if (HasSomethingToShow(event)) {
                mWindow.Add(event);
            }
            break;
    }
    PrintReadyLines();
    return true;
}

/// Prints what is still held back, and all that waits in the buffer. Throws KFailure if standard output has failed.
void KTracePrinter::Finish() {
    PrintAll();
    if (mError) {
        throw MakeOutputFailure(mError);
    }
}

/// Prints what is still held back, and all that waits in the buffer; the error of a write waits for Finish.
void KTracePrinter::PrintAll() {
    while (!mWindow.GetLines().empty()) {
        PrintFront();
    }
    Flush();
}

void KTracePrinter::PrintReadyLines() {
    const std::size_t held = mWindow.GetLines().size();
    // The table prints nothing until 256 lines are held: at 255 this returns, at 256 SetWidths
    // measures them and printing can start. A shorter log comes out through PrintAll. CSV has no
    // widths to wait for.
    if (!mHasWidths && !mOptions.mIsCsv && held < kLinesForWidths) {
        return;
    }
    // Only the front is ever released, so an incomplete line holds back complete ones behind it,
    // and the lines keep their order. At 4097 held lines the front goes out even if incomplete,
    // which bounds the memory.
    while (!mWindow.GetLines().empty() &&
           (!mWaitsForNextEvent || KTraceWindow::IsComplete(mWindow.GetLines().front()) ||
            mWindow.GetLines().size() > kMaxHeldLines)) {
        PrintFront();
    }
    if (mOutput.size() >= kOutputChunk) {
        Flush();
    }
}

void KTracePrinter::PrintFront() {
    // Must come before the line, as it also prints the table's header. In CSV mode it runs once
    // too, but prints nothing.
    if (!mHasWidths) {
        SetWidths();
    }
    const KTraceWindow::KLine& line = mWindow.GetLines().front();
    const std::vector<KSubline> sublines = mOptions.mIsExpanded ? GetSublines(*line.mEvent) : std::vector<KSubline>();
    KDetailViewContent details;
    if (mOptions.mHasDetails) {
        line.mEvent->GetDetailViewContent(details);
    }
    if (mOptions.mIsCsv) {
        std::vector<std::string> cells;
        cells.reserve(mOptions.mColumns.size());
        for (const KColumnName* pName : mOptions.mColumns) {
            cells.push_back(mWindow.GetCell(line, pName->mColumn).ToString());
        }
        PrintCsvLine(cells, sublines, details);
    } else {
        PrintTableLine(line);
        PrintSublines(sublines);
        PrintDetails(details);
    }
    // Comes last, since `line` refers to the window's front and must not be used after this.
    mWindow.PopFront();
}

/// Straight into the output, which is what makes the table fast.
void KTracePrinter::PrintTableLine(const KTraceWindow::KLine& line) {
    std::string& out = mOutput;
    std::string_view colour;
    if (mOptions.mIsColoured) {
        KTraceControlLineDisplayAttributes attributes;
        line.mEvent->GetDisplayAttributes(attributes);
        colour = TerminalColour(attributes);
    }
    out += colour;
    // Taken after the colour code, so the trimming below stays within the line's own text; it also
    // keeps back() from being called on an empty buffer.
    const std::size_t start = out.size();
    for (std::size_t index = 0; index < mWidths.size(); ++index) {
        if (index != 0) {
            out += "  ";
        }
        const std::size_t cellStart = out.size();
        mWindow.AppendText(line, mOptions.mColumns[index]->mColumn, out);
        // The last column isn't padded, and a cell wider than its column pushes the rest of the
        // line to the right. With a width of 6, a cell of 4 gets 2 blanks, then the two that
        // separate columns.
        if (const std::size_t width = out.size() - cellStart; index + 1 < mWidths.size() && width < mWidths[index]) {
            out.append(mWidths[index] - width, ' ');
        }
    }
    while (out.size() > start && out.back() == ' ') {
        out.pop_back();
    }
    // Reset before the line end, so the colour doesn't run on into the lines that follow.
    if (!colour.empty()) {
        out += "\033[0m";
    }
    out += '\n';
}

void KTracePrinter::SetWidths() {
    for (const KTraceWindow::KLine& line : mWindow.GetLines()) {
        for (std::size_t index = 0; index < mWidths.size(); ++index) {
            std::string text;
            mWindow.AppendText(line, mOptions.mColumns[index]->mColumn, text);
            // The widths start at the header's length. With the header Name, 4, cells of 12 and 55
            // characters give 12 and then 40; the longer one sticks out. Widths never shrink, and
            // PrintFront doesn't have them set again once mHasWidths is true.
            mWidths[index] = std::max(mWidths[index], std::min(text.size(), kMaxFirstWidth));
        }
    }
    mHasWidths = true;
    if (!mOptions.mIsCsv) {
        std::vector<std::string> headers;
        headers.reserve(mOptions.mColumns.size());
        for (const KColumnName* pName : mOptions.mColumns) {
            headers.emplace_back(pName->mHeader);
        }
        PrintHeader(headers);
    }
}

// Pads and trims as PrintTableLine does; both must stay alike for the header to stand above its
// cells.
void KTracePrinter::PrintHeader(const std::vector<std::string>& cells) {
    std::string& out = mOutput;
    const std::size_t start = out.size();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (index != 0) {
            out += "  ";
        }
        out += cells[index];
        if (index + 1 < cells.size() && cells[index].size() < mWidths[index]) {
            out.append(mWidths[index] - cells[index].size(), ' ');
        }
    }
    while (out.size() > start && out.back() == ' ') {
        out.pop_back();
    }
    out += '\n';
}

void KTracePrinter::PrintSublines(const std::vector<KSubline>& sublines) {
    std::size_t nameWidth = 0;
    for (const KSubline& subline : sublines) {
        // The widest name of this event alone, so values line up within an event but not from one
        // to the next.
        nameWidth = std::max(nameWidth, subline.mName.size());
    }
    for (const KSubline& subline : sublines) {
        fmt::format_to(std::back_inserter(mOutput), "    {:<{}}  {}", subline.mName, nameWidth, subline.mValue);
        // The raw value is shown only where it adds something: the value "12 km/h" with the raw
        // value 0C gives "12 km/h  [0C]", while a raw value equal to the value is left out.
        if (subline.mRaw != subline.mValue && !subline.mRaw.empty()) {
            fmt::format_to(std::back_inserter(mOutput), "  [{}]", subline.mRaw);
        }
        mOutput += '\n';
    }
}

void KTracePrinter::PrintDetails(const KDetailViewContent& details) {
    for (const KDetailViewContent::KGroup& group : details.GetGroups()) {
        fmt::format_to(std::back_inserter(mOutput), "    {}\n", group.GetTitle());
        for (const KDetailViewContent::KRow& row : group.GetRows()) {
            const std::string value = row.GetValue().ToString();
            fmt::format_to(std::back_inserter(mOutput), "      {}{}{}\n", row.GetLabel(),
                           row.GetLabel().empty() || value.empty() ? "" : " ", value);
        }
    }
}

void KTracePrinter::PrintCsvHeader() {
    std::string row;
    for (const KColumnName* pName : mOptions.mColumns) {
        if (!row.empty()) {
            row += ',';
        }
        row += pName->mName;
    }
    // These three names, and the three below, must match in number and order the fields that
    // printRow adds. The options --columns id,data --expand give id,data,subline,value,raw.
    if (mOptions.mIsExpanded) {
        row += ",subline,value,raw";
    }
    if (mOptions.mHasDetails) {
        row += ",group,label,detail";
    }
    mOutput += row + '\n';
}

/// One row for each sub-line and each row of the detail view, else one for the line alone.
void KTracePrinter::PrintCsvLine(const std::vector<std::string>& cells, const std::vector<KSubline>& sublines,
                                 const KDetailViewContent& details) {
    // Each row repeats the cells of the line, so it can be read alone. A row has a sub-line or a
    // detail, not both; with both options on, the fields of the other kind stay empty, which keeps
    // the number of fields constant.
    const auto printRow = [&](const KSubline* pSubline, const KDetailViewContent::KGroup* pGroup,
                              const KDetailViewContent::KRow* pRow) {
        std::string row;
        for (std::size_t index = 0; index < cells.size(); ++index) {
            if (index != 0) {
                row += ',';
            }
            AppendCsvField(row, cells[index]);
        }
        if (mOptions.mIsExpanded) {
            for (const std::string_view field : {pSubline != nullptr ? std::string_view(pSubline->mName) : "",
                                                 pSubline != nullptr ? std::string_view(pSubline->mValue) : "",
                                                 pSubline != nullptr ? std::string_view(pSubline->mRaw) : ""}) {
                row += ',';
                AppendCsvField(row, field);
            }
        }
        if (mOptions.mHasDetails) {
            // Kept in a variable, because the loop below only views the text.
            const std::string detail = pRow != nullptr ? pRow->GetValue().ToString() : "";
            for (const std::string_view field :
                 {pGroup != nullptr ? std::string_view(pGroup->GetTitle()) : "",
                  pRow != nullptr ? std::string_view(pRow->GetLabel()) : "", std::string_view(detail)}) {
                row += ',';
                AppendCsvField(row, field);
            }
        }
        mOutput += row;
        mOutput += '\n';
    };
    bool hasRow = false;
    for (const KSubline& subline : sublines) {
        printRow(&subline, nullptr, nullptr);
        hasRow = true;
    }
    // Two sub-lines and three detail rows give five rows. A group without rows gives none, so its
    // title doesn't appear.
    for (const KDetailViewContent::KGroup& group : details.GetGroups()) {
        for (const KDetailViewContent::KRow& row : group.GetRows()) {
            printRow(nullptr, &group, &row);
            hasRow = true;
        }
    }
    if (!hasRow) {
        printRow(nullptr, nullptr, nullptr);
    }
}

void KTracePrinter::Flush() {
    // Once closed, the output only takes text to drop it: events may still come until the replay
    // has stopped.
    if (mIsClosed || mOutput.empty()) {
        mOutput.clear();
        return;
    }
    // The error waits for Finish: thrown here, it would cross the measurement, which then could not stop.
    if (const std::error_code error = WriteToStandardOutput(mOutput)) {
        // A reader that went away is no failure, so mError stays clear and Finish doesn't throw.
        // In either case mIsClosed makes this the last write and the only call of mOnClosed.
        if (error != std::errc::broken_pipe) {
            mError = error;
        }
        mIsClosed = true;
        mOnClosed();
    }
    mOutput.clear();
}
