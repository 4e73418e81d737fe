#include "host/base/BasedFileName.h"

#include <iomanip>
#include <istream>
#include <iterator>
#include <ostream>

using NPathUtils::KPath;

namespace {

KPath gBaseFolder;

bool ShareTopFolder(const std::filesystem::path& left, const std::filesystem::path& right) {
    return left.has_relative_path() && right.has_relative_path() &&
           *std::next(left.begin()) == *std::next(right.begin());
}

}  // namespace

void KBasedFileName::SetName(const KPath& name) {
    mAbsolute = name.IsEmpty() ? name : (GetBaseFolder() / name).GetAbsolute();
}

bool KBasedFileName::CheckForExistance() const {
    return KGetFileAttributes(mAbsolute) != kInvalidFileAttributes;
}

void KBasedFileName::WriteToCfgStream(std::ostream& stream) const {
    const std::filesystem::path base = GetBaseFolder().Native();
    const std::filesystem::path& name = mAbsolute.Native();
    stream << std::quoted((ShareTopFolder(name, base) ? name.lexically_relative(base) : name).string());
    if (!mIsActive) {
        stream << " 0";
    }
}

bool KBasedFileName::ReadFromCfgStream(std::istream& stream) {
    std::string name;
    // A name with a line end in it has no stored form, so it is damaged and could not be stored again.
    if ((stream >> std::ws).peek() != '"' || !(stream >> std::quoted(name)) ||
        name.find_first_of("\r\n") != std::string::npos) {
        stream.setstate(std::ios::failbit);
        return false;
    }
    // The state follows one blank after the name. Anything else after it is left in the stream.
    const int next = stream.peek() == ' ' ? stream.ignore().peek() : std::char_traits<char>::eof();
    SetName(KPath(name));
    mIsActive = next != '0';
    if (next == '0' || next == '1') {
        stream.ignore();
    }
    return true;
}

KPath KBasedFileName::GetBaseFolder() {
    return gBaseFolder.IsEmpty() ? KPath(".").GetAbsolute() : gBaseFolder;
}

void KBasedFileName::SetBaseFolder(const KPath& folder) {
    gBaseFolder = folder.GetAbsolute();
}
