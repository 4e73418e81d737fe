#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/base/LinTypes.h"
#include "host/base/Types.h"
#include "host/managed/ConfigEventInterfaces.h"

// What the managed LIN components ask of the module. Each function either reads one value, makes a proxy of a
// configured event, or passes a command on to the real-time layer. They may be called on any thread.

namespace HalvNet::LINCallbacks {

int CalcChecksum(KChannel channel, std::uint8_t id, std::uint8_t length, const std::uint8_t* pData,
                 KLinChecksumModel model);
bool CanSetMasterModeDuringMeasurement(KChannel channel);
/// Both 0 for a channel outside 1..64.
void GetBreakLength(KChannel channel, double& breakLength, double& delimiterLength);
/// In bit/s, the low 16 bits.
std::uint16_t GetChannelBaudrate(KChannel channel);
/// The client index of the channel's master node, 0 if there is none.
std::uint32_t GetMasterNode(KChannel channel);
bool IsMasterModeActivated(KChannel channel);
bool IsMasterNodeSimulated(KChannel channel);
KLinProtocolType GetProtocolType(KChannel channel);
std::int32_t GetProtocolVersion(KChannel channel);
/// Replaces the map with all suppliers that the module knows.
void GetSupplierInfos(std::map<std::uint16_t, std::string>& suppliers);

// Proxies; the caller owns them.
std::unique_ptr<IConfigLINResponseEvent> CreateLINConfigResponseEvent(const std::string& persisted);
std::unique_ptr<IConfigLINResponseEvent> CreateLINConfigResponseEvent(std::uint32_t id, std::uint32_t channel);
std::unique_ptr<IConfigLINStatusAndErrorEvent> CreateLINConfigStatusAndErrorEvent(const std::string& persisted);
std::unique_ptr<IConfigLINStatusAndErrorEvent> CreateLINConfigStatusAndErrorEvent(std::int32_t kind,
                                                                                  std::uint32_t channel);

// Commands, passed on unchanged.
void RTStartScheduler(KChannel channel);
void RTStopScheduler(KChannel channel);
void RTChangeScheduletable(KChannel channel, std::uint32_t table, std::uint32_t slot, std::uint32_t after);
void RTSendScheduleTableOnce(KChannel channel, std::uint32_t table, std::uint32_t slot, std::uint32_t after);
void RTSendSleepModeFrame(KChannel channel, std::uint32_t silent, std::uint32_t restart, std::uint32_t wakeupId);
void RTSendWakeupFrame(KChannel channel, std::uint32_t pause, std::uint32_t count, std::uint32_t length);
void RTSendWakeupFrameDefault(KChannel channel);
void RTSetDlc(KChannel channel, std::uint8_t id, std::int32_t dlc);
void RTSendBitStream(KChannel channel, const std::vector<std::uint8_t>& bits, std::uint32_t count, bool roundUp);
void RTSetRespBitStream(KChannel channel, std::uint8_t id, const std::vector<std::uint8_t>& bits, std::int32_t count,
                        bool roundUp, int timeoutPrevention);
void RTDeactivateRespBitStream(KChannel channel, std::uint8_t id);
void RTLINSetResponseCounter(KChannel channel, int id, int count);
void SetMasterMode(KChannel channel, bool isMasterMode, bool withResistor);
void SetMasterNode(KChannel channel, std::uint32_t clientIndex);

// Disturbances: the disturbance state first, then the command.
/// A count of 0 does nothing at all; 0xFFFFFFFF disturbs without end.
void RTStartDisturbance(KChannel channel, std::uint32_t count, std::uint32_t level);
void RTStopDisturbance(KChannel channel);
void RTSetRespDisturbance(KChannel channel, std::uint8_t id, std::uint32_t length, std::uint32_t level,
                          std::uint32_t offset);
void RTResetRespDisturbance(KChannel channel, std::uint8_t id);
using KBitPositions = std::vector<std::uint32_t>;
void RTInvertMultipleHeaderBits(KChannel channel, std::uint8_t id, const KBitPositions& bytes,
                                const KBitPositions& bits, const KBitPositions& offsets, const KBitPositions& lengths,
                                std::uint32_t level, std::uint32_t repetitions);
void RTInvertMultipleRespBits(KChannel channel, std::uint8_t id, const KBitPositions& bytes, const KBitPositions& bits,
                              const KBitPositions& offsets, const KBitPositions& lengths, std::uint32_t level,
                              std::uint32_t repetitions);
void RTDeactivateBitInversion(KChannel channel);

}  // namespace HalvNet::LINCallbacks
