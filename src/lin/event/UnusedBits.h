#pragma once

#include "lin/record/FrameRecords.h"

/// Whether all bits of the eight data bytes that the database gives no meaning are recessive, whatever the DLC. True
/// for a frame that the database doesn't have.
bool LINCheckUnusedBits(const taslLinMessage& message);
