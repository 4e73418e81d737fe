#include "host/measurement/ScriptNode.h"

#include "host/base/Threads.h"
#include "host/base/WriteWindow.h"
#include "host/measurement/GeneralEvent.h"

KScriptNode* KScriptNode::GetCurrent() {
    return KAnlyzThreadEnvironment::Instance()->mpScriptNode;
}

KScriptNode::KThreadScope::KThreadScope(KScriptNode& node)
    : mpPrevious(std::exchange(KAnlyzThreadEnvironment::Instance()->mpScriptNode, &node)) {}

KScriptNode::KThreadScope::~KThreadScope() {
    KAnlyzThreadEnvironment::Instance()->mpScriptNode = mpPrevious;
}

bool KScriptNode::IsCurrentEvent(const void* pRecord) const {
    return mpCurrentEvent != nullptr && mpCurrentEvent->HasRecord() && &mpCurrentEvent->GetRecord() == pRecord;
}

KAnlyzEventData* KScriptNode::GetCurrentEventAttributes() {
    if (mpCurrentEvent == nullptr) {
        return nullptr;
    }
    if (KAnlyzEventData* pData = mpCurrentEvent->GetAnlyzData()) {
        return pData;
    }
    // An event without analysis data keeps its attributes here for as long as it is current.
    if (!mCurrentEventAttributes) {
        mCurrentEventAttributes.emplace();
    }
    return &*mCurrentEventAttributes;
}

void KScriptNode::Output(const KIGeneralEvent& record) const {
    if (mReceiver) {
        mReceiver(record, mpOutputAttributes);
    }
}

void fnWrite(std::string_view text) {
    WriteOutput(KOutputPage::kScript, KSeverity::kInformation, text);
}

void WriteAnlyzDataChangeDeniedWarning() {
    WriteOutput(KOutputPage::kScript, KSeverity::kWarning,
                "A script before the analysis can't change how an event is shown. Move the script node behind it.");
}
