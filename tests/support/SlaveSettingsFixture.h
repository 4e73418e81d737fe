#pragma once

#include <string>
#include <string_view>

#include "lin/tester/settings/IProtocolIUTSettings.h"
#include "lin/tester/settings/ITestSpecification.h"
#include "support/NetworkFixture.h"

/// Channel 1 has a slave of each protocol, named after it: Oem, Lin13, Lin20, Lin21, Lin22, J2602 and Iso.
class KSlaveSettingsFixture : public KNetworkFixture {
protected:
    explicit KSlaveSettingsFixture(std::string_view iniText = {});

    /// Loads that network again, with the first `from` in its text replaced.
    void ChangeNetwork(std::string_view from, std::string_view to);

    /// Describes one slave, with the supplier id given and function id 0x0202. Each call leaves a later file time.
    KBasedFileName WriteNcf(std::string_view slave, std::string_view protocol, int nad, int supplierId = 0x0101);

    /// Moves the file's time on, further with each call, so that no test depends on the clock's resolution.
    void Touch(const NPathUtils::KPath& file);

    /// New settings for a slave of channel 1. Throws if they are not of that kind.
    template <typename Kind = SlaveConformanceTester::IIUTSettings>
    boost::shared_ptr<Kind> SettingsOf(std::string_view slave) {
        const auto pSettings = CreateSettings(slave);
        return {pSettings, &dynamic_cast<Kind&>(*pSettings)};
    }

    static boost::shared_ptr<SlaveConformanceTester::ITestSpecification> NewSpecification();

    /// Gives the specification new reset settings of that type.
    template <typename Kind = SlaveConformanceTester::IIUTInitializationSettings>
    static Kind& SetReset(SlaveConformanceTester::ITestSpecification& specification,
                          SlaveConformanceTester::KIUTResetType type) {
        specification.SetIUTInitializationSettings(SlaveConformanceTester::IIUTInitializationSettings::Create(type));
        return dynamic_cast<Kind&>(*specification.GetIUTInitializationSettings());
    }

    const TarnLib::ILINBus* mpNetwork;

private:
    boost::shared_ptr<SlaveConformanceTester::IIUTSettings> CreateSettings(std::string_view slave) const;

    int mTouches = 0;
};
