/*
 * Provides a network with slaves of several protocols, capability files for them, and the settings
 * that the LIN callbacks create. The base class starts the host, then the constructor loads the
 * network into mpNetwork, where CreateSettings looks slaves up by name. ChangeNetwork moves that
 * pointer on, so it affects only settings created later.
 */
#include "support/SlaveSettingsFixture.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "host/base/LINCallbacks.h"

using namespace SlaveConformanceTester;

namespace {

// This text is not a format string, so its braces are single. Only Lin21 has an initial NAD that
// differs from the configured one (0x0A and 0x21), and Oem, Lin13 and Lin22 have no product id.
constexpr std::string_view kLdf = R"(LIN_description_file;
LIN_protocol_version = "ISO17987:2015";
LIN_language_version = "ISO17987:2015";
LDF_file_revision = "1.4.2";
LIN_speed = 19.2 kbps;
Nodes { Master: Master, 5 ms, 0.1 ms; Slaves: Oem, Lin13, Lin20, Lin21, Lin22, J2602, Iso; }
Signals { State: 8, 0, Lin21, Master; }
Frames { Status: 0x10, Lin21, 1 { State, 0; } }
Node_attributes {
    Oem { LIN_protocol = "OEM Variant"; configured_NAD = 0x01; }
    Lin13 { LIN_protocol = "1.3"; configured_NAD = 0x13; }
    Lin20 { LIN_protocol = "2.0"; configured_NAD = 0x20; product_id = 0x0020, 0x0200, 2; }
    Lin21 {
        LIN_protocol = "2.1"; configured_NAD = 0x21; initial_NAD = 0x0A; product_id = 0x1234, 0x5678, 3;
        P2_min = 50 ms; ST_min = 5 ms;
    }
    Lin22 { LIN_protocol = "2.2"; configured_NAD = 0x22; }
    J2602 { LIN_protocol = "J2602_1_1.0"; configured_NAD = 0x65; product_id = 0x0ABC, 0x0044, 1; }
    Iso { LIN_protocol = "ISO17987:2015"; configured_NAD = 0x17; product_id = 0x0017, 0x0987, 0; }
}
)";

constexpr std::string_view kNcf = R"(node_capability_file;
LIN_language_version = "2.1";
NCF_file_revision = "7.8.9";
node {} {{
    general {{ LIN_protocol_version = "{}"; supplier = {}; function = 0x0202; variant = 9; bitrate = 19.2 kbps; }}
    diagnostic {{ NAD = {}, 0x70; }}
    frames {{ publish Status {{ length = 1; signals {{ State {{ init_value = 0; size = 8; offset = 0; }} }} }} }}
}}
)";

}  // namespace

KSlaveSettingsFixture::KSlaveSettingsFixture(std::string_view iniText)
    : KNetworkFixture(iniText), mpNetwork(&LoadText(kLdf)) {}

void KSlaveSettingsFixture::ChangeNetwork(std::string_view from, std::string_view to) {
    // The edit starts from the original text, so changes from several calls don't add up. `from`
    // must occur in it: otherwise find returns npos and replace throws std::out_of_range.
    mpNetwork = &LoadText(std::string(kLdf).replace(kLdf.find(from), from.size(), to));
}

KBasedFileName KSlaveSettingsFixture::WriteNcf(std::string_view slave, std::string_view protocol, int nad,
                                               int supplierId) {
    // The template takes the supplier before the NAD, unlike the parameter list. Numbers come out
    // in decimal: the default supplier 0x0101 is written as 257.
    const auto file = mFolder.Write(std::string(slave) + ".ncf", fmt::format(kNcf, slave, protocol, supplierId, nad));
    Touch(file);
    return KBasedFileName(file);
}

void KSlaveSettingsFixture::Touch(const NPathUtils::KPath& file) {
    // Writing a file again sets its time back to the present, so a fixed step could give two
    // versions the same time. The growing step puts the first one hour ahead and the second two.
    last_write_time(file.Native(), last_write_time(file.Native()) + std::chrono::hours(++mTouches));
}

boost::shared_ptr<ITestSpecification> KSlaveSettingsFixture::NewSpecification() {
    return TQModules::GetLINCallbacks()->CreateTestSpecification();
}

boost::shared_ptr<IIUTSettings> KSlaveSettingsFixture::CreateSettings(std::string_view slave) const {
    auto pSettings =
        TQModules::GetLINCallbacks()->CreateIUTSettings(mpNetwork->GetSlaveNodes().Find(slave), &SetupBus());
    if (!pSettings) {
        throw std::logic_error(std::string(slave) + " can't be tested.");
    }
    return pSettings;
}
