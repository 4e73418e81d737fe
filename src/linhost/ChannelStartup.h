#pragma once

#include <map>

#include "lin/channel/LinChannelStartupData.h"

/// The start-up data of each configured channel.
using KStartedChannels = std::map<KChannel, KLinChannelStartupData>;

/// Readies the module's channel services for a measurement that the calling thread is about to start: it forgets what
/// an earlier one has learnt, and enters the rates and the event-triggered frames of the databases. What is doubtful
/// about a database goes to the write window.
KStartedChannels PrepareLinChannels();
