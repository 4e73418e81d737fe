#include "lin/module/LINCallbacks.h"
#include "lin/trace/LINTraceExtender.h"

ITraceLineEventSpecificDataExtender* KLINCallbacks::CreateTraceExtender() {
    return new KLINTraceExtender();
}

void KLINCallbacks::DestroyTraceExtender(ITraceLineEventSpecificDataExtender* pExtender) {
    delete pExtender;
}
