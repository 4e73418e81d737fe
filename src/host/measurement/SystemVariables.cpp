#include "host/measurement/SystemVariables.h"

#include <utility>

#include "host/base/Check.h"
#include "host/measurement/GeneralEvent.h"
#include "host/measurement/Timers.h"

bool gIsSysVarBackendEnabled = true;

namespace SystemVariables {

KVariableId KSystemVariableManager::Define(const std::string& name, KValueType type) {
    const auto [position, isNew] = mIdsByName.emplace(name, static_cast<KVariableId>(mElements.size()));
    if (isNew) {
        mElements.push_back({position->second, name, type});
    }
    return position->second;
}

KValueElement* KSystemVariableManager::FindValueElement(KVariableId id) {
    return id >= 0 && std::cmp_less(id, mElements.size()) ? &mElements[static_cast<std::size_t>(id)] : nullptr;
}

KSystemVariableManager* GetSystemVariableManager() {
    static KSystemVariableManager sManager;
    return gIsSysVarBackendEnabled ? &sManager : nullptr;
}

void AnlyzSetSVValue(KValueElement& element, const KVariant& value, const KEventCallback& announce,
                     KClientHandle writer, bool announceAlways) {
    const bool isInteger = element.mType == KValueType::kInteger;
    const bool hasVariablesType =
        isInteger ? std::holds_alternative<std::int32_t>(value) : std::holds_alternative<double>(value);
    if (!HOST_CHECK(hasVariablesType) || (std::exchange(element.mValue, value) == value && !announceAlways)) {
        return;
    }
    KISystemVariableEvent record;
    record.mTimeStamp = KAnTimeMgr::Instance().GetCurrentTimeNS();
    record.mVariable = element.mId;
    record.mWriter = writer;
    record.mValue = isInteger ? std::get<std::int32_t>(value) : std::get<double>(value);
    KAnlyzEventData anlyzData;
    KGeneralEvent event(&record, &anlyzData);
    announce(&event);
}

}  // namespace SystemVariables
