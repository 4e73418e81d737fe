#include "lin/event/LinFrameEvent.h"

#include "host/base/Check.h"
#include "host/database/Bus.h"

namespace {

using KNadField = std::optional<std::uint8_t> TarnLib::KSlaveAttributes::*;

const TarnLib::ILINSlaveNode* FindSlave(const TarnLib::ILINBus* pBus, KNadField field, std::uint8_t nad) {
    if (pBus != nullptr) {
        for (const TarnLib::ILINSlaveNode* pSlave : pBus->GetSlaveNodes()) {
            if (pSlave->GetAttributes().*field == nad) {
                return pSlave;
            }
        }
    }
    return nullptr;
}

}  // namespace

std::string_view KLinMessageDescriptor::GetDirString(KLinDirection direction) {
    switch (direction) {
        case KLinDirection::kRx:
            return "Rx";
        case KLinDirection::kTx:
            return "Tx";
        default:
            return "";
    }
}

std::int64_t KLinDatabyteTimestampEvent::GetDatabyteTimestamp(std::size_t index) const {
    return HOST_CHECK_AS(index < GetByteTimestamps().size(), "index < 9") ? GetByteTimestamps()[index] : 0;
}

void KLinDatabyteTimestampEvent::SetDatabyteTimestamp(std::size_t index, std::int64_t time) {
    if (HOST_CHECK_AS(index < GetByteTimestamps().size(), "index < 9")) {
        GetRecord().mByteTimestamps[index] = time;
    }
}

const TarnLib::ILINSlaveNode* KLinDatabyteTimestampEvent::FindNode(const TarnLib::ILINBus* pBus, std::uint8_t nad) {
    return FindSlave(pBus, &TarnLib::KSlaveAttributes::mConfiguredNad, nad);
}

const TarnLib::ILINSlaveNode* KLinDatabyteTimestampEvent::FindNodeByInitialNAD(const TarnLib::ILINBus* pBus,
                                                                               std::uint8_t nad) {
    return FindSlave(pBus, &TarnLib::KSlaveAttributes::mInitialNad, nad);
}

std::int64_t KLinDatabyteTimestampEvent::DoGetEventDuration(std::int64_t end, std::int64_t offset) const {
    // Neither time helper: the result keeps its sign, and the callers that want a length test for one.
    const std::int64_t start = GetStartOfFrameNS();
    return start > 0 ? SaturatingAdd(SaturatingSubtract(end, start), offset) : 0;
}
