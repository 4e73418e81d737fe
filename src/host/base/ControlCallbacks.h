#pragma once

#include <string_view>

class KChipLINConfiguration;

namespace TQModules {

class IControlCallbacks {
public:
    /// Initialises the attached LIN module; it asks for this when it is entered before the host got round to it.
    virtual void InitializeLinDll() = 0;

    /// Null if the host offers none.
    virtual KChipLINConfiguration* GetChipLINConfiguration() = 0;

    /// Tells the user why a block takes no part in the measurement that is starting.
    virtual void ReportRegistrationProblem(std::string_view text) = 0;

protected:
    ~IControlCallbacks() = default;
};

IControlCallbacks& GetControlCallbacks();

}  // namespace TQModules
