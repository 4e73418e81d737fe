#include "host/base/BasedFileManager.h"

#include <system_error>

KBasedFileManager::KBasedFileManager() {
    std::error_code ignored;
    mApplicationDir = NPathUtils::KPath(std::filesystem::read_symlink("/proc/self/exe", ignored)).GetFolder();
}
