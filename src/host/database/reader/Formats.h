#pragma once

#include "host/database/BusBuilder.h"
#include "host/database/reader/Cursor.h"

namespace TarnLib::NReader {

// The keyword that a file begins with.
inline constexpr std::string_view kLdfMark = "LIN_description_file";
inline constexpr std::string_view kNcfMark = "node_capability_file";

// `file` stands before the block that holds the whole file. Both throw KFileFault.
void ReadLdf(KCursor& file, KBusBuilder& builder);
void ReadNcf(KCursor& file, KBusBuilder& builder);

}  // namespace TarnLib::NReader
