/*
 * Searches the setup for a master block on the channel and creates one on the channel's bus only
 * if there is none.
 */
#include "linhost/bus/MasterBlock.h"

#include "host/base/LINCallbacks.h"
#include "host/setup/Networks.h"
#include "host/setup/Setup.h"
#include "lin/master/ImLinConfiguration.h"

KImLinConfiguration& ProvideMasterBlock(KChannel channel) {
    for (KImLinConfiguration* pBlock : KSetup::Instance().GetItems<KImLinConfiguration>()) {
        if (pBlock->GetChannel() == channel) {
            return *pBlock;
        }
    }
    std::unique_ptr<KImLinConfiguration> pBlock(
        TQModules::GetLINCallbacks()->CreateImLinConfiguration(nullptr, /*isRealTime=*/true, /*isLarge=*/true));
    // The setup takes over the ownership; the caller gets a reference alone.
    return KSetup::Instance().Insert(std::move(pBlock), ProvideLinBus(channel));
}
