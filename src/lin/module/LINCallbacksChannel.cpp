/*
 * Passes the host's channel queries on to the shared services and to a free function.
 */
#include "lin/channel/LinDbAbstraction.h"
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/channel/SimulatedNodeName.h"
#include "lin/module/LINCallbacks.h"

ILinProtocolVersionManager* KLINCallbacks::GetProtocolVersionManager() {
    return &KLinProtocolVersionManager::GetInstance();
}

KILinDbAbstraction* KLINCallbacks::GetDbAbstraction() {
    return &KLinDbAbstraction::GetInstance();
}

std::string KLINCallbacks::GetLinSimulatedNodeFullName(const std::string& nodeName) {
    // Without the leading :: the name would find this method itself and recurse endlessly.
    return ::GetLinSimulatedNodeFullName(nodeName);
}
