#pragma once

#include <string>
#include <string_view>

#include "host/database/Bus.h"
#include "host/setup/SSBus.h"
#include "support/ModuleFixture.h"

/// A running host with LIN descriptions on its channels, put there as the launcher does it. For the analysis edition,
/// set gApplicationIsQuillon first.
class KNetworkFixture : public KModuleFixture {
protected:
    using KModuleFixture::KModuleFixture;

    /// Attaches a file of the examples folder, such as "door.ldf".
    static const TarnLib::ILINBus& LoadExample(std::string_view name, KChannel channel = 1);

    /// Attaches `ldfText` as the file `name`.ldf of mFolder; the network is named after it.
    const TarnLib::ILINBus& LoadText(std::string_view ldfText, KChannel channel = 1, std::string_view name = "Net");

    /// The channel's bus in the simulation setup. Throws if it has none.
    static KSSBus& SetupBus(KChannel channel = 1);
};

/// The smallest useful LDF: the master "Master" and one slave, which publishes the frame "Status".
std::string MinimalLdf(std::string_view slave = "Slave");
