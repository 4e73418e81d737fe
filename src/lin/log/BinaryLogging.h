#pragma once

/// Reads from the ini file which older forms of the binary log's objects are wanted. Part of the load-time work.
void ReadRVFLoggingSwitches();
