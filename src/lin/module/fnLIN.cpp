#include "lin/module/fnLIN.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "host/base/BlocksCallbacks.h"
#include "host/base/Check.h"
#include "host/base/Threads.h"
#include "host/database/DBLibManager.h"
#include "host/database/ScriptAccess.h"
#include "host/measurement/MeasurementEvents.h"
#include "host/measurement/ScriptNode.h"
#include "lin/base/Channel.h"
#include "lin/base/Initialization.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/statistics/LINStatisticsManager.h"

namespace {

constexpr std::uint32_t kMaxColor = 0xFFFFFF;

constexpr std::string_view kOfflineManualChecksum =
    "linResetManualChecksum not allowed in offline mode. Function call ignored.";

bool IsOffline() {
    if (!gIsOnlineModeImplementationFlag) {
        WriteScriptWarning(kOfflineManualChecksum);
        return true;
    }
    return false;
}

}  // namespace

int fnCalcChecksum(std::uint32_t length, const std::uint8_t* pData) {
    TQAssertInitializedLinDll();
    constexpr std::uint8_t kNoFrameId = 0xFF;
    const std::size_t count = pData != nullptr ? std::min<std::uint32_t>(length, kLinMaxDataBytes) : 0;
    return KILinMessage::CalcChecksum(1, kNoFrameId, {pData, count}, KLinChecksumModel::kUnknown);
}

void fnCopyLinMessage(taslLinMessage* pDestination, const taslLinMessage* pSource, bool copyIdentifier) {
    TQAssertInitializedLinDll();
    if (!HOST_CHECK_AS(pDestination != nullptr && pSource != nullptr, "nullptr != dst && nullptr != src")) {
        return;
    }
    const KChannel channel = pDestination->mChannel;
    const std::uint8_t hostByte = pDestination->mChannelHostByte;
    const std::uint8_t id = pDestination->mId;
    std::memcpy(static_cast<void*>(pDestination), pSource, sizeof(taslLinMessage));
    pDestination->mChannel = channel;
    pDestination->mChannelHostByte = hostByte;
    if (!copyIdentifier) {
        pDestination->mId = id;
    }
}

int fnGetChecksum(const taslLinMessage& message) {
    TQAssertInitializedLinDll();
    if ((message.mChecksum & KILinMessage::kManualChecksum) != 0) {
        return message.mChecksum & 0xFF;
    }
    return KILinMessage::CalcChecksum(message.mChannel, message.mId, message.GetValidBytes(), message.mChecksumModel);
}

int fnGetChecksumCSErr(const taslLinCSError& error) {
    TQAssertInitializedLinDll();
    return error.mCRC;
}

std::int32_t fnGetDbAttributeLinMessage(const taslLinMessage& message, std::string_view attribute) {
    TQAssertInitializedLinDll();
    return getMessageAttribute(FindLinFrameById(message.mId, LinAppChannel(message.mChannel)), attribute);
}

const TarnLib::IFrameOrPDU* fnGetDbLookupLinMessage(const taslLinMessage& message) {
    TQAssertInitializedLinDll();
    if (const auto* pFrame = GetMessageA(message.mId, LinAppChannel(message.mChannel))) {
        return pFrame;
    }
    if (const auto* pFrame = FindLinFrameOnChannel(message.mId, message.mChannel)) {
        return pFrame;
    }
    TQModules::GetBlocksCallbacks().Write(KOutputPage::kScript, KSeverity::kWarning,
                                          fmt::format("DBLookup: LIN message frame with ID {} not found", message.mId));
    return nullptr;
}

const TarnLib::IFrameOrPDU* fnGetDbLookupLinMessageDb(const TarnLib::IDBNetwork* pNetwork,
                                                      const taslLinMessage& message) {
    TQAssertInitializedLinDll();
    if (!HOST_CHECK_AS(pNetwork != nullptr, "dbNetwork != NULL")) {
        return nullptr;
    }
    if (const auto* pFrame = GetMessageA(message.mId, pNetwork)) {
        return pFrame;
    }
    if (const auto* pFrame = FindLinFrameInNetwork(message.mId, pNetwork)) {
        return pFrame;
    }
    TQModules::GetBlocksCallbacks().Write(
        KOutputPage::kScript, KSeverity::kWarning,
        fmt::format("DBLookup: LIN message frame with ID {} not found in database '{}'", message.mId,
                    KDBLibManagerBase::GetDBNetworkName(pNetwork)));
    return nullptr;
}

std::string fnGetLinMessageName(const taslLinMessage& message) {
    const auto* pFrame = GetMessageA(message.mId, LinAppChannel(message.mChannel));
    return pFrame != nullptr ? pFrame->GetName() : std::string();
}

double fnLINMsgTimeNs(const taslLinMessage& message) {
    TQAssertInitializedLinDll();
    return static_cast<double>(message.mTimeStamp);
}

void fnLINResetStatistics(std::int32_t channel) {
    TQAssertInitializedLinDll();
    if (channel >= 0) {
        KLINStatisticsManager::GetInstance().ResetChannelStatistics(static_cast<std::uint32_t>(channel));
    }
}

int fnLinGetSpikeExternal(const taslLinSpike& spike) {
    return spike.mInternal == 0 ? 1 : 0;
}

std::int64_t fnLinGetSpikeLengthNs(const taslLinSpike& spike) {
    constexpr std::int64_t kNanosecondsPerMicrosecond = 1000;
    return static_cast<std::int64_t>(spike.mWidth) * kNanosecondsPerMicrosecond;
}

void fnResetManualChecksum(taslLinMessage* pMessage) {
    TQAssertInitializedLinDll();
    if (IsOffline() || !HOST_CHECK_AS(pMessage != nullptr, "pMessage != nullptr")) {
        return;
    }
    pMessage->mChecksum &= ~KILinMessage::kManualChecksum;
}

void fnSetManualChecksum(taslLinMessage* pMessage, int checksum) {
    TQAssertInitializedLinDll();
    if (IsOffline() || !HOST_CHECK_AS(pMessage != nullptr, "pMessage != nullptr")) {
        return;
    }
    pMessage->mChecksum = static_cast<std::uint16_t>((checksum & 0xFF) | KILinMessage::kManualChecksum);
}

bool CheckOutputLinMessage(const taslLinMessage& message) {
    bool isValid = true;
    if (message.mId >= kLinNoFrameId) {
        WriteScriptWarning(fmt::format("Illegal LIN-identifier 0x{:x} in output()-call.", message.mId));
        isValid = false;
    }
    if (message.mRTR == 0 && static_cast<std::uint8_t>(message.mDlc) > kLinMaxDataBytes) {
        WriteScriptWarning(fmt::format("Illegal LIN-dlc {} in output()-call.", static_cast<int>(message.mDlc)));
        return false;
    }
    return isValid;
}

void fnOutput_Lin(taslLinMessage& message) {
    TQAssertInitializedLinDll();
    if (!CheckOutputLinMessage(message)) {
        return;
    }
    if (gIsRTRunning != KRTState::kRunning && message.mRTR != 0) {
        WriteScriptWarning("Output (LIN) not allowed before START!");
        return;
    }
    KScriptNode* pNode = KScriptNode::GetCurrent();
    if (pNode == nullptr) {
        fnWrite("No receiver");
        return;
    }
    const bool isCurrentEvent = pNode->IsCurrentEvent(&message);
    if (isCurrentEvent) {
        pNode->SetOutputAttributes(pNode->GetCurrentEventAttributes());
    } else {
        const auto& table = pNode->GetAttributeTable();
        const auto found = table.find(&message);
        pNode->SetOutputAttributes(found != table.end() ? &found->second : nullptr);
    }
    if (isCurrentEvent) {
        if (pNode->HasReceiver()) {
            pNode->Output(message);
        }
    } else if (pNode->HasReceiver()) {
        message.mTimeStamp = KAnlyzThreadEnvironment::Instance()->mTimeMgr.GetCurrentTimeNS();
        pNode->Output(message);
    } else {
        fnWrite("No receiver");
    }
    pNode->SetOutputAttributes(nullptr);
}

std::int32_t fnSetTraceEventColors_Lin(const taslLinMessage& message, std::uint32_t textColor,
                                       std::uint32_t backgroundColor) {
    TQAssertInitializedLinDll();
    if (textColor > kMaxColor || backgroundColor > kMaxColor) {
        return -1;
    }
    KScriptNode* pNode = KScriptNode::GetCurrent();
    if (pNode == nullptr) {
        return 0;
    }
    const KEventColors colors{textColor, backgroundColor};
    if (pNode->IsCurrentEvent(&message)) {
        if (!pNode->MayChangeAnlyzData()) {
            WriteAnlyzDataChangeDeniedWarning();
            return -2;
        }
        pNode->GetCurrentEventAttributes()->mColors = colors;
        return 0;
    }
    pNode->GetAttributeTable().insert_or_assign(&message, KAnlyzEventData{.mColors = colors});
    return 0;
}

std::int32_t fnSetSignalStartValuesLinMessage(taslLinMessage& message) {
    TQAssertInitializedLinDll();
    const std::span<std::uint8_t> data(message.mData);
    const TarnLib::IFrameOrPDU* pFrame = FindLinFrameOnChannel(message.mId, message.mChannel);
    if (pFrame == nullptr) {
        return static_cast<std::int32_t>(
            SetSignalStartValuesOptMessage(GetMessageA(message.mId, LinAppChannel(message.mChannel)), data));
    }
    if (pFrame->GetLayout() != TarnLib::KFrameLayout::kMappedSignals) {
        return static_cast<std::int32_t>(SetSignalStartValues(*pFrame, data));
    }
    bool hasIncompleteSignal = false;
    for (const TarnLib::IMappedSignal* pSignal : pFrame->GetMappedSignals()) {
        hasIncompleteSignal = !pSignal->WriteInitialValue(data) || hasIncompleteSignal;
    }
    return static_cast<std::int32_t>(hasIncompleteSignal ? KStartValuesResult::kIncomplete : KStartValuesResult::kDone);
}

const TarnLib::IFrameOrPDU* FindLinFrameOnChannel(std::uint8_t id, KChannel channel) {
    if (channel == kAnyChannel) {
        for (const auto& [pNetwork, filter] : gDBLibManager->GetDatabases()) {
            if (const auto* pFrame = FindLinFrameInNetwork(id, pNetwork.get())) {
                return pFrame;
            }
        }
        return nullptr;
    }
    const TarnLib::ILINBus* pBus = GetLinBusForChannel(channel);
    return pBus != nullptr ? pBus->FindFrame(id) : nullptr;
}

const TarnLib::IFrameOrPDU* FindLinFrameInNetwork(std::uint8_t id, const TarnLib::IDBNetwork* pNetwork) {
    const TarnLib::ILINBus* pBus = pNetwork != nullptr ? pNetwork->AsLINBus() : nullptr;
    return pBus != nullptr ? pBus->FindFrame(id) : nullptr;
}

void WriteScriptWarning(std::string_view text) {
    WriteOutput(KOutputPage::kScript, KSeverity::kWarning, text);
}
