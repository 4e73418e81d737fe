// The block's object in a configuration file: its data, node mode and name, the bus item's data, and the component.

#include "lin/base/TextualEntry.h"
#include "lin/scheduler/LINInteractiveSchedulerConfiguration.h"

namespace {

constexpr int kFirstVersion = 1;

}  // namespace

KLINInteractiveSchedulerConfiguration::KLINInteractiveSchedulerConfiguration(KPersistentConstructor /*tag*/,
                                                                             int version)
    : KCollection(this), KLinBlockItem(static_cast<KConfigurationRoot&>(*this)) {
    if (version < kFirstVersion) {
        // The unversioned form has nothing that the block can use, not even a component.
        OldReadObject();
        SetUpAsNewBlock();
        return;
    }
    ReadFields();
    UpdateCollection();
    SetNodeMode(GetNodeMode());
    AddToBoxManager();
    NotifySimulatedLINNodeHasChanged();
}

void KLINInteractiveSchedulerConfiguration::ReadFields() {
    ReadDataPart();
    KNodeMode mode = GetNodeMode();
    ReadTextualEntry(mode);
    KConfigurationRoot::SetNodeMode(mode);
    ReadTextualEntry(mName);
    if (SkipToBusItemData()) {
        ReadBusItemData();
        mComponent.ReadObject();
    }
}

KBool KLINInteractiveSchedulerConfiguration::WriteObject() const {
    const auto writeFields = [this] {
        WriteDataPart();
        WriteTextualEntry(GetNodeModeToStore());
        WriteTextualEntry(mName);
    };
    return WriteCatching(writeFields) && WriteBusItemData() && mComponent.WriteObject();
}
