#pragma once

#include <map>
#include <stdexcept>

#include "host/base/Path.h"
#include "host/base/Types.h"

class KSSBus;

/// A file that could not be loaded or saved. The text reads "FILE:LINE: what is wrong", or "FILE: what is wrong".
class KFileError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The highest channel that a database can be assigned to.
inline constexpr KChannel kMaxNetworkChannel = 64;

/// The LIN description file of each channel that has one.
using KNetworkFiles = std::map<KChannel, NPathUtils::KPath>;

/// Puts a LIN description on a channel from 1 to kMaxNetworkChannel, raises the number of LIN channels to it and tells
/// all listeners. In the simulation edition the channel gets a bus with a simulated node for the master and for each
/// slave. An earlier description and its simulated nodes give way; the bus and its other items stay.
/// Throws KFileError, and then nothing has changed.
void AttachNetwork(KChannel channel, const NPathUtils::KPath& ldfFile);

/// The channel's bus, which is made, without a database, if there is none. Null in the analysis edition.
KSSBus* ProvideLinBus(KChannel channel);

/// With absolute paths.
KNetworkFiles GetAttachedNetworks();

/// Removes all items, buses and databases, and tells the listeners.
void CloseConfiguration();
