#pragma once

#include "host/base/Types.h"

class KImLinConfiguration;

/// The channel's interactive master. One is put on its bus unless the configuration has brought one along.
KImLinConfiguration& ProvideMasterBlock(KChannel channel);
