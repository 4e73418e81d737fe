/*
 * Sets up the host for tests of interactive masters: it loads door.ldf, puts blocks on a channel's
 * bus and reaches into their tables and slots.
 */
#include "support/MasterFixture.h"

#include "host/base/GlobalParameters.h"
#include "host/base/LINCallbacks.h"
#include "host/setup/LINMasterNode.h"
#include "host/setup/Networks.h"
#include "host/setup/Setup.h"
#include "lin/channel/LINConfigDataAccess.h"

KMasterFixture::KMasterFixture(bool isAnalysisEdition) {
    // Set by each fixture, false included, so that this global doesn't keep the edition of an
    // earlier test.
    gApplicationIsQuillon = isAnalysisEdition;
    LoadExample("door.ldf");
}

KImLinConfiguration& KMasterFixture::AddBlock(KChannel channel) {
    // The unique_ptr hands the block over to the setup; the caller gets just a reference.
    return KSetup::Instance().Insert(std::unique_ptr<KImLinConfiguration>(
                                         TQModules::GetLINCallbacks()->CreateImLinConfiguration(nullptr, true, true)),
                                     ProvideLinBus(channel));
}

KLinIMTable& KMasterFixture::Table(KImLinConfiguration& block, int table) {
    // The table has to exist, as the result is dereferenced at once.
    return *block.GetData().GetSchedtableMgr().GetTable(table);
}

KLinIMEntry& KMasterFixture::Slot(KImLinConfiguration& block, int table, int slot) {
    return *Table(block, table).GetSlot(slot);
}

std::string KMasterFixture::DescribeStates(KImLinData& data) {
    const auto describe = [](const auto& item) {
        return std::to_string(static_cast<int>(item.GetState())) + (item.IsExpanded() ? "+" : "");
    };
    std::string text;
    for (const KLinIMTable& table : data.GetSchedtableMgr().GetTables()) {
        // A table in state 1 that is expanded, with slots in states 0 and 2, gives "1+:02".
        text += (text.empty() ? "" : " ") + describe(table) + ':';
        for (const KLinIMEntry& slot : table.GetSlots()) {
            text += describe(slot);
        }
    }
    return text;
}

void KMasterFixture::RemoveMasterNode() {
    KSetup::Instance().Remove(dynamic_cast<ISSBusItem&>(*KLINConfigDataAccess::GetLDFMasterNode(1)));
    // Comes after the removal, so that those notified find the bus already without the node.
    KAppChannelConfigurationEventSink::NotifyAll();
}
