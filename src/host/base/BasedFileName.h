#pragma once

#include <iosfwd>
#include <string>

#include "host/base/Path.h"

/// The name of a file that belongs to the configuration. It is stored relative to the configuration's folder where
/// the two share more than the root, so that both can be moved together.
class KBasedFileName {
public:
    KBasedFileName() = default;
    explicit KBasedFileName(const NPathUtils::KPath& name) { SetName(name); }

    /// A relative name counts from the base folder as it is now.
    void SetName(const NPathUtils::KPath& name);

    bool IsEmpty() const { return mAbsolute.IsEmpty(); }

    /// Empty for an empty name.
    const NPathUtils::KPath& GetAbsoluteFileName() const { return mAbsolute; }
    const std::string& GetAbsoluteName() const { return mAbsolute.ToStdString(); }

    bool CheckForExistance() const;

    /// A file can be switched off and keep its place in the configuration, which stores the state beside the name.
    /// A new name leaves the state as it is.
    bool IsActive() const { return mIsActive; }

    /// The stored form is the quoted name, followed by " 0" for an inactive one, without a line end.
    void WriteToCfgStream(std::ostream& stream) const;

    /// Keeps the name and the state and fails the stream if no stored form comes next. A stored form without a state
    /// is active.
    bool ReadFromCfgStream(std::istream& stream);

    /// The configuration's folder; the working folder while none is set.
    static NPathUtils::KPath GetBaseFolder();
    static void SetBaseFolder(const NPathUtils::KPath& folder);

    friend bool operator==(const KBasedFileName&, const KBasedFileName&) = default;

private:
    NPathUtils::KPath mAbsolute;
    bool mIsActive = true;
};
