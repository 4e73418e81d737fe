/*
 * Puts LIN descriptions on the host's channels, either from the examples folder or from text first
 * written to the temporary folder. Both ways end in one helper, which attaches the file and
 * returns the bus of the last database.
 */
#include "support/NetworkFixture.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "host/database/DBLibManager.h"
#include "host/setup/Networks.h"
#include "host/setup/Setup.h"

namespace {

const TarnLib::ILINBus& Attach(KChannel channel, const NPathUtils::KPath& file) {
    AttachNetwork(channel, file);
    // The newly attached database is taken to be the last in the manager's list.
    return *gDBLibManager->GetDatabases().back().mpNetwork->AsLINBus();
}

}  // namespace

const TarnLib::ILINBus& KNetworkFixture::LoadExample(std::string_view name, KChannel channel) {
    return Attach(channel, SourceFile("examples/" + std::string(name)));
}

const TarnLib::ILINBus& KNetworkFixture::LoadText(std::string_view ldfText, KChannel channel, std::string_view name) {
    return Attach(channel, mFolder.Write(std::string(name) + ".ldf", ldfText));
}

KSSBus& KNetworkFixture::SetupBus(KChannel channel) {
    KSSBus* pBus = KSetup::Instance().FindBus({channel, KBusType::kLin});
    if (pBus == nullptr) {
        throw std::logic_error("LIN channel " + std::to_string(channel) + " has no bus.");
    }
    return *pBus;
}

std::string MinimalLdf(std::string_view slave) {
    // Doubled braces are fmt's escape for single ones. {0} puts the slave's name in three places:
    // the node list, the publisher of State and that of Status.
    return fmt::format(R"(LIN_description_file;
LIN_protocol_version = "2.1";
LIN_language_version = "2.1";
LIN_speed = 19.2 kbps;
Nodes {{ Master: Master, 5 ms, 0.1 ms; Slaves: {0}; }}
Signals {{ State: 8, 0, {0}, Master; }}
Frames {{ Status: 0x10, {0}, 1 {{ State, 0; }} }}
)",
                       slave);
}
