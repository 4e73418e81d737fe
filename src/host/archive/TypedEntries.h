#pragma once

#include "host/archive/Persistency.h"
#include "host/archive/TextArchive.h"
#include "host/base/Check.h"

// One entry of the innermost archive, for the host's own classes.

/// Throws KWriteArchive::SerializationException if the archive refuses it.
template <typename T>
void WriteEntryOrThrow(const T& value) {
    if (!KPersistency::WriteEntry(value)) {
        throw KWriteArchive::SerializationException();
    }
}

/// A refused entry is reported and keeps the value.
template <typename T>
void ReadEntryOrReport(T& value) {
    if (!KPersistency::ReadEntry(value)) {
        PersistencyAssertFail("ret == kTrue", __FILE__, __LINE__);
    }
}
