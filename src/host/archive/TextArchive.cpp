#include "host/archive/TextArchive.h"

#include <algorithm>
#include <utility>

#include "host/base/Text.h"

namespace {

constexpr std::string_view kHeaderMark = "{ ";
constexpr std::string_view kFooterMark = "}";
constexpr std::string_view gEndOfInterfaceSectionMark = "~";
constexpr std::string_view kEscape = "\\";
constexpr std::string_view kReservedStarts = "{}~\\";

/// Readers recurse into nested objects, so a file must not decide how deep.
constexpr std::size_t kMaxDepth = 64;

KArchive* gpInnermost = nullptr;

}  // namespace

KArchive::KArchive(KFileVersion version) : mVersion(version), mpOuter(std::exchange(gpInnermost, this)) {}

KArchive::~KArchive() {
    // An archive on the heap may go before a later one.
    KArchive** ppLink = &gpInnermost;
    while (*ppLink != this) {
        ppLink = &(*ppLink)->mpOuter;
    }
    *ppLink = mpOuter;
}

KArchive* KArchive::GetInnermost() {
    return gpInnermost;
}

bool KWriteArchive::WriteData(std::string_view line) {
    return Append(line.find_first_of(kReservedStarts) == 0 ? kEscape : "", line);
}

bool KWriteArchive::WriteHeader(std::string_view typeName) {
    return Append(kHeaderMark, typeName);
}

bool KWriteArchive::WriteFooter() {
    return Append(kFooterMark, {});
}

bool KWriteArchive::WriteEndOfInterface() {
    return Append(gEndOfInterfaceSectionMark, {});
}

bool KWriteArchive::Append(std::string_view mark, std::string_view text) {
    if (mFreeLines == 0 || text.find_first_of("\r\n") != std::string_view::npos) {
        return false;
    }
    --mFreeLines;
    mText.append(mark).append(text).push_back('\n');
    return true;
}

KReadArchive::KReadArchive(std::string_view text, KFileVersion version) : KArchive(version) {
    for (const std::string_view line : SplitLines(text)) {
        mLines.push_back(Parse(line));
    }
    PairHeadersWithFooters();
}

KReadArchive::KLine KReadArchive::Parse(std::string_view line) {
    if (line.starts_with(kEscape)) {
        return {KKind::kData, std::string(line.substr(kEscape.size()))};
    }
    const KKind kind = line.starts_with(kHeaderMark)        ? KKind::kHeader
                       : line == kFooterMark                ? KKind::kFooter
                       : line == gEndOfInterfaceSectionMark ? KKind::kEndOfInterface
                                                            : KKind::kData;
    return {kind, std::string(line)};
}

void KReadArchive::PairHeadersWithFooters() {
    std::vector<KLine*> open;
    for (std::size_t index = 0; index < mLines.size(); ++index) {
        KLine& line = mLines[index];
        if (line.mKind == KKind::kHeader) {
            line.mFooter = mLines.size();
            open.push_back(&line);
        } else if (line.mKind == KKind::kFooter && open.empty()) {
            NoteFaultAt(index, "an object ends here that has no beginning");
        } else if (line.mKind == KKind::kFooter) {
            open.back()->mFooter = index;
            open.pop_back();
        }
    }
    if (!open.empty()) {
        NoteFaultAt(mLines.size() - 1, "the text ends in the middle of an object");
    }
}

void KReadArchive::NoteFault(std::string text) {
    NoteFaultAt(std::max<std::size_t>(mNext, 1) - 1, std::move(text));
}

void KReadArchive::NoteFaultAt(std::size_t index, std::string text) {
    if (!mFault) {
        mFault = KFault{index + 1, std::move(text)};
    }
}

bool KReadArchive::IsAt(KKind kind) const {
    return !IsAtEnd() && mLines[mNext].mKind == kind;
}

bool KReadArchive::Continues() const {
    return !IsAtEnd() && !IsAt(KKind::kEndOfInterface);
}

bool KReadArchive::IsAtObject() const {
    return IsAt(KKind::kHeader);
}

std::optional<std::string_view> KReadArchive::ReadLine() {
    if (!Continues()) {
        NoteFaultAt(mNext, "a line is missing");
        return std::nullopt;
    }
    return mLines[mNext++].mText;
}

std::optional<std::string_view> KReadArchive::ReadData() {
    if (!IsAt(KKind::kData)) {
        NoteFaultAt(mNext, "an entry is missing");
        return std::nullopt;
    }
    return ReadLine();
}

std::optional<std::string_view> KReadArchive::EnterObject() {
    if (!IsAtObject()) {
        NoteFaultAt(mNext, "an object is missing");
        return std::nullopt;
    }
    if (mEnds.size() == kMaxDepth) {
        NoteFaultAt(mNext, "the objects are nested too deeply");
        return std::nullopt;
    }
    const KLine& header = mLines[mNext++];
    mEnds.push_back(header.mFooter);
    return Trim(std::string_view(header.mText).substr(kHeaderMark.size()));
}

void KReadArchive::LeaveObject() {
    if (!mEnds.empty()) {
        mNext = std::min(mEnds.back() + 1, mLines.size());
        mEnds.pop_back();
    }
}

void KReadArchive::SkipEndOfInterface() {
    if (IsAt(KKind::kEndOfInterface)) {
        ++mNext;
    }
}
