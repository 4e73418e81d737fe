#pragma once

#include <optional>

#include "host/base/Types.h"
#include "host/setup/ChipLINConfiguration.h"

/// The module serves the channels from 1 to this: those that the host has configured, 64 at most.
KChannel GetHandledLinChannelCount();

/// The chip's settings if they are what counts for the channel: because the user has said so, or because it has no
/// database. Nothing otherwise, and nothing if the host offers no chip configuration.
std::optional<KChipLINSettings> GetRulingChipSettings(KChannel channel);
