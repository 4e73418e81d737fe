#pragma once

#include <filesystem>

/// Makes a load of a copy in `folder` of a file of `examples` parse it only the first time: while the file's bytes stay
/// the same, a later load under the same name gets the network and warnings of that time. Nearly every input attaches
/// one of them. Any other file is parsed anew and not kept, so that inputs that write their own files leave the heap as
/// they found it. TarnLib::SetDatabaseFileReader(nullptr) ends it.
void KeepExampleDatabases(const std::filesystem::path& folder, const std::filesystem::path& examples);
