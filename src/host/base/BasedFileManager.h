#pragma once

#include "host/base/Path.h"
#include "host/base/Singletons.h"

/// Knows where the host is installed.
class KBasedFileManager final : public KSingletonBase<KBasedFileManager> {
public:
    /// The folder of the running program; empty if the system doesn't tell.
    const NPathUtils::KPath& GetApplicationDir() const { return mApplicationDir; }

private:
    friend KSingletonBase<KBasedFileManager>;

    KBasedFileManager();

    NPathUtils::KPath mApplicationDir;
};
