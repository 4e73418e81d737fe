#pragma once

#include <map>

#include "lin/channel/LinChannelStartupData.h"

/// The start-up data of each configured channel.
using KStartedChannels = std::map<KChannel, KLinChannelStartupData>;

/// Does what a host does before the calling thread starts a measurement: it has the module ready itself, then starts
/// the LIN channels as the real-time layer would, with the rates, frames and event-triggered frames of the databases.
/// What is doubtful about a database goes to the write window.
KStartedChannels PrepareLinChannels();
