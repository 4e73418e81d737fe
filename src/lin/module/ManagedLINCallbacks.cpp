#include "lin/module/ManagedLINCallbacks.h"

#include <span>

#include "host/measurement/RTStub.h"
#include "host/setup/LINMasterNode.h"
#include "lin/channel/LINConfigDataAccess.h"
#include "lin/channel/LinMasterManager.h"
#include "lin/channel/LinNetworkInfoManager.h"
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/channel/LinServiceIdManager.h"
#include "lin/record/FrameRecords.h"
#include "lin/statistics/LinDisturbanceStateObserver.h"
#include "lin/trigger/ConfigEventProxies.h"

namespace HalvNet::LINCallbacks {

namespace {

constexpr std::uint32_t kEndless = 0xFFFFFFFF;

void SetDisturbanceState(KChannel channel, std::int32_t state, std::uint32_t bitCount) {
    KLinDisturbanceStateObserver::GetInstance().SetDisturbanceState(channel, state, bitCount);
}

}  // namespace

int CalcChecksum(KChannel channel, std::uint8_t id, std::uint8_t length, const std::uint8_t* pData,
                 KLinChecksumModel model) {
    return KILinMessage::CalcChecksum(channel, id, {pData, pData != nullptr ? length : std::size_t{0}}, model);
}

bool CanSetMasterModeDuringMeasurement(KChannel channel) {
    return RTLinCanSetMasterModeDuringMeasurement(channel);
}

void GetBreakLength(KChannel channel, double& breakLength, double& delimiterLength) {
    KLinNetworkInfoManager::GetInstance().GetBreakLength(channel, breakLength, delimiterLength);
}

std::uint16_t GetChannelBaudrate(KChannel channel) {
    return static_cast<std::uint16_t>(KLINConfigDataAccess::GetChannelBaudrate(channel));
}

std::uint32_t GetMasterNode(KChannel channel) {
    const ILINMasterNode* pNode = KLinMasterManager::GetInstance().GetCurrentMasterNode(channel);
    return pNode != nullptr ? pNode->GetClientIndex() : 0;
}

bool IsMasterModeActivated(KChannel channel) {
    return KLinMasterManager::GetInstance().IsChannelMasterModeEnabled(channel);
}

bool IsMasterNodeSimulated(KChannel channel) {
    return KLinMasterManager::GetInstance().IsMasterNodeSimulated(channel);
}

KLinProtocolType GetProtocolType(KChannel channel) {
    return KLinProtocolVersionManager::GetInstance().GetProtocolType(channel);
}

std::int32_t GetProtocolVersion(KChannel channel) {
    return static_cast<std::int32_t>(KLinProtocolVersionManager::GetInstance().GetProtocolVersion(channel));
}

void GetSupplierInfos(std::map<std::uint16_t, std::string>& suppliers) {
    KLinServiceIdManager::Instance().GetSuppliersInfo(suppliers);
}

std::unique_ptr<IConfigLINResponseEvent> CreateLINConfigResponseEvent(const std::string& persisted) {
    return std::make_unique<KConfigLINResponseEventProxy>(persisted);
}

std::unique_ptr<IConfigLINResponseEvent> CreateLINConfigResponseEvent(std::uint32_t id, std::uint32_t channel) {
    return std::make_unique<KConfigLINResponseEventProxy>(id, channel);
}

std::unique_ptr<IConfigLINStatusAndErrorEvent> CreateLINConfigStatusAndErrorEvent(const std::string& persisted) {
    return std::make_unique<KLINConfigStatusAndErrorEventProxy>(persisted);
}

std::unique_ptr<IConfigLINStatusAndErrorEvent> CreateLINConfigStatusAndErrorEvent(std::int32_t kind,
                                                                                  std::uint32_t channel) {
    return std::make_unique<KLINConfigStatusAndErrorEventProxy>(static_cast<IConfigLINStatusAndErrorEvent::KKind>(kind),
                                                                channel);
}

void RTStartScheduler(KChannel channel) {
    RTLINStartScheduler(channel);
}

void RTStopScheduler(KChannel channel) {
    RTLINStopScheduler(channel);
}

void RTChangeScheduletable(KChannel channel, std::uint32_t table, std::uint32_t slot, std::uint32_t after) {
    RTLinChangeScheduletable(channel, static_cast<std::int32_t>(table), static_cast<std::int32_t>(slot),
                             static_cast<std::int32_t>(after));
}

void RTSendScheduleTableOnce(KChannel channel, std::uint32_t table, std::uint32_t slot, std::uint32_t after) {
    RTLINSchedulerSendTableOnce(channel, static_cast<std::int32_t>(table), static_cast<std::int32_t>(slot),
                                static_cast<std::int32_t>(after));
}

void RTSendSleepModeFrame(KChannel channel, std::uint32_t silent, std::uint32_t restart, std::uint32_t wakeupId) {
    RTLinSendSleepModeFrame(channel, static_cast<std::int32_t>(silent), static_cast<std::int32_t>(restart),
                            static_cast<std::int32_t>(wakeupId));
}

void RTSendWakeupFrame(KChannel channel, std::uint32_t pause, std::uint32_t count, std::uint32_t length) {
    RTLinSendWakeupFrame(channel, pause, count, length);
}

void RTSendWakeupFrameDefault(KChannel channel) {
    RTLinSendWakeupFrameDefault(channel);
}

void RTSetDlc(KChannel channel, std::uint8_t id, std::int32_t dlc) {
    RTLinSetDlc(channel, id, dlc);
}

void RTSendBitStream(KChannel channel, const std::vector<std::uint8_t>& bits, std::uint32_t count, bool roundUp) {
    RTLINSendBitStream(channel, bits, count, roundUp);
}

void RTSetRespBitStream(KChannel channel, std::uint8_t id, const std::vector<std::uint8_t>& bits, std::int32_t count,
                        bool roundUp, int timeoutPrevention) {
    RTLINSetRespBitStream(channel, id, bits, count, roundUp, timeoutPrevention);
}

void RTDeactivateRespBitStream(KChannel channel, std::uint8_t id) {
    RTLINDeactivateRespBitStream(channel, id);
}

void RTLINSetResponseCounter(KChannel channel, int id, int count) {
    ::RTLINSetResponseCounter(channel, id, count);
}

void SetMasterMode(KChannel channel, bool isMasterMode, bool withResistor) {
    RTLinSetMasterMode(channel, isMasterMode, withResistor);
}

void SetMasterNode(KChannel channel, std::uint32_t clientIndex) {
    RTLinSetMasterNode(channel, clientIndex);
}

void RTStartDisturbance(KChannel channel, std::uint32_t count, std::uint32_t level) {
    if (count == 0) {
        return;
    }
    SetDisturbanceState(channel, KLinDisturbanceStateObserver::kUnlimited, count == kEndless ? 0 : count);
    RTLINStartDisturbance(channel, count, level);
}

void RTStopDisturbance(KChannel channel) {
    SetDisturbanceState(channel, KLinDisturbanceStateObserver::kNoDisturbance, 0);
    RTLINStopDisturbance(channel);
}

void RTSetRespDisturbance(KChannel channel, std::uint8_t id, std::uint32_t length, std::uint32_t level,
                          std::uint32_t offset) {
    SetDisturbanceState(channel, KLinDisturbanceStateObserver::kUnlimited, 0);
    RTLINSetRespDisturbance(channel, id, length, level, offset);
}

void RTResetRespDisturbance(KChannel channel, std::uint8_t id) {
    SetDisturbanceState(channel, KLinDisturbanceStateObserver::kNoDisturbance, 0);
    RTLINResetRespDisturbance(channel, id);
}

void RTInvertMultipleHeaderBits(KChannel channel, std::uint8_t id, const KBitPositions& bytes,
                                const KBitPositions& bits, const KBitPositions& offsets, const KBitPositions& lengths,
                                std::uint32_t level, std::uint32_t repetitions) {
    SetDisturbanceState(channel, static_cast<std::int32_t>(repetitions), 0);
    RTLINInvertMultipleHeaderBits(channel, id, bytes, bits, offsets, lengths, level, repetitions);
}

void RTInvertMultipleRespBits(KChannel channel, std::uint8_t id, const KBitPositions& bytes, const KBitPositions& bits,
                              const KBitPositions& offsets, const KBitPositions& lengths, std::uint32_t level,
                              std::uint32_t repetitions) {
    SetDisturbanceState(channel, static_cast<std::int32_t>(repetitions), 0);
    RTLINInvertMultipleRespBits(channel, id, bytes, bits, offsets, lengths, level, repetitions);
}

void RTDeactivateBitInversion(KChannel channel) {
    SetDisturbanceState(channel, KLinDisturbanceStateObserver::kNoDisturbance, 0);
    RTLINDeactivateBitInversion(channel);
}

}  // namespace HalvNet::LINCallbacks
