#pragma once

class KChipLINConfiguration;

namespace TQModules {

class IControlCallbacks {
public:
    /// Initialises the attached LIN module; it asks for this when it is entered before the host got round to it.
    virtual void InitializeLinDll() = 0;

    /// Null if the host offers none.
    virtual KChipLINConfiguration* GetChipLINConfiguration() = 0;

protected:
    ~IControlCallbacks() = default;
};

IControlCallbacks& GetControlCallbacks();

}  // namespace TQModules
