#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lin/record/BusRecords.h"
#include "lin/record/FrameRecords.h"

namespace TarnLib {
class IDBNetwork;
class ILINFrame;
using IFrameOrPDU = ILINFrame;
}  // namespace TarnLib

// The LIN functions of the scripting language. They work on the records as the script sees them, on the analysis
// thread that runs the script, and write their warnings to the script page.

/// The classic checksum of the first `length` bytes, at most the eight of a frame.
int fnCalcChecksum(std::uint32_t length, const std::uint8_t* pData);

/// Takes everything but the destination's channel and host byte, and its identifier unless `copyIdentifier`.
void fnCopyLinMessage(taslLinMessage* pDestination, const taslLinMessage* pSource, bool copyIdentifier);

/// The checksum that the script has fixed, or else the one of the frame's valid bytes.
int fnGetChecksum(const taslLinMessage& message);
/// As received, 0 to 65535.
int fnGetChecksumCSErr(const taslLinCSError& error);

std::int32_t fnGetDbAttributeLinMessage(const taslLinMessage& message, std::string_view attribute);
/// Null, with a warning, if no database has the frame.
const TarnLib::IFrameOrPDU* fnGetDbLookupLinMessage(const taslLinMessage& message);
const TarnLib::IFrameOrPDU* fnGetDbLookupLinMessageDb(const TarnLib::IDBNetwork* pNetwork,
                                                      const taslLinMessage& message);
/// Empty if no database of the channel has the frame.
std::string fnGetLinMessageName(const taslLinMessage& message);
double fnLINMsgTimeNs(const taslLinMessage& message);

/// 0 resets all channels; a negative channel none.
void fnLINResetStatistics(std::int32_t channel);

/// 1 for a spike from outside, 0 for one of the interface's own.
int fnLinGetSpikeExternal(const taslLinSpike& spike);
std::int64_t fnLinGetSpikeLengthNs(const taslLinSpike& spike);

/// Sends the frame through the script node, or says why not.
void fnOutput_Lin(taslLinMessage& message);

// These two work online only.
void fnResetManualChecksum(taslLinMessage* pMessage);
void fnSetManualChecksum(taslLinMessage* pMessage, int checksum);

/// Puts the initial values of the frame's signals into its data: 0, or 2 where a signal didn't fit.
std::int32_t fnSetSignalStartValuesLinMessage(taslLinMessage& message);

/// 0, −1 for a colour outside 0xRRGGBB, −2 where the node may not change how the current event is shown.
std::int32_t fnSetTraceEventColors_Lin(const taslLinMessage& message, std::uint32_t textColor,
                                       std::uint32_t backgroundColor);

// Helpers of the functions above.
const TarnLib::IFrameOrPDU* FindLinFrameOnChannel(std::uint8_t id, KChannel channel);
const TarnLib::IFrameOrPDU* FindLinFrameInNetwork(std::uint8_t id, const TarnLib::IDBNetwork* pNetwork);
/// False, with a warning for each fault, for an identifier or a length that no frame can have.
bool CheckOutputLinMessage(const taslLinMessage& message);
void WriteScriptWarning(std::string_view text);
