#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "host/measurement/EventRecord.h"
#include "host/measurement/Variant.h"

class KGeneralEvent;

/// Without the back end there are no system variables.
extern bool gIsSysVarBackendEnabled;

namespace SystemVariables {

enum class KValueType { kDouble = 1, kInteger = 2 };

using KVariableId = std::int32_t;
inline constexpr KVariableId kNoVariable = -1;

/// Tells the writers of variables apart; 0 is nobody in particular.
using KClientHandle = std::uint32_t;

struct KValueElement {
    KVariableId mId;
    std::string mName;
    KValueType mType;
    KVariant mValue = {};  ///< Empty until it is written.
};

/// The record of the event that announces a write.
struct KISystemVariableEvent : KIGeneralEvent {
    KISystemVariableEvent() : KIGeneralEvent(KEventType::kSystemVariable) {}

    KVariableId mVariable = kNoVariable;
    KClientHandle mWriter = 0;
    double mValue = 0;
};

/// Variables are defined before a measurement starts and never go away.
class KSystemVariableManager {
public:
    KClientHandle RegisterClient() { return ++mLastClient; }

    /// A name that is defined already keeps its id and its type.
    KVariableId Define(const std::string& name, KValueType type);

    /// Null for an unknown id.
    KValueElement* FindValueElement(KVariableId id);

private:
    std::deque<KValueElement> mElements;
    std::map<std::string, KVariableId> mIdsByName;
    KClientHandle mLastClient = 0;
};

/// Null while the back end is disabled.
KSystemVariableManager* GetSystemVariableManager();

using KEventCallback = std::function<void(KGeneralEvent*)>;

/// Writes a variable from an analysis thread and hands the event for it to `announce`; a write that changes nothing
/// has one only with `announceAlways`. A value that is not of the variable's type is reported and not written.
void AnlyzSetSVValue(KValueElement& element, const KVariant& value, const KEventCallback& announce,
                     KClientHandle writer, bool announceAlways);

}  // namespace SystemVariables
