#pragma once

#include <memory>
#include <string>

#include "host/managed/LINInteractiveScheduler.h"
#include "host/managed/NETStandaloneComponent.h"

/// A block's way to the managed component that is the scheduler's window and logic. There is none if the assembly
/// could not be loaded or the configuration held none; every operation then does nothing.
class KLINInteractiveSchedulerNETComponentWrapper {
public:
    const KNETStandaloneComponent* GetComponent() const { return mpManagedComponentWrapper.get(); }

    void Load();

    /// Takes the component from the configuration, if the block's object has one left.
    void ReadObject();

    /// True without a component too: the block is then stored without one.
    KBool WriteObject() const;

    void Initialize(HalvNet::ILINInteractiveSchedulerNativeConfiguration* pConfiguration,
                    RTCommunicator* pCommandInterface);

    /// Opens the window.
    bool UserMsg0() const;
    void SetWindowTitle(std::string title);

    std::shared_ptr<IRTNode> CreateRuntimeNode() const;
    void SetNodeActive(bool isActive) const;

private:
    /// Reports a missing one.
    bool CheckComponent() const;

    std::unique_ptr<KNETStandaloneComponent> mpManagedComponentWrapper;
};
