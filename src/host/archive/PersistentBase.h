#pragma once

#include <iosfwd>

#include "host/archive/Persistency.h"

class KBinaryWriteArchive;

/// An object that can be stored. It is read back by its constructor, see KPersistency::RegisterClass.
class KPersistentBase : public KPersistency {
public:
    virtual ~KPersistentBase() = default;

    /// Writes header, version, fields and footer, in the form that the archive's file version calls for. The old
    /// forms are stored as version 1.
    KBool Write() const;

    /// The same as a text of its own, in the current file version.
    KBool WriteToStream(std::ostream& stream) const;

    /// Writes the class id and the binary form.
    KBool WriteToBinary(KBinaryWriteArchive& archive) const;

    /// Runs InitializeObject, once. The setup calls it when it has taken over a new or a restored item.
    void Initialize();

    /// Nil for a class without a binary form.
    virtual boost::uuids::uuid GetUniqueId() const { return {}; }
    virtual int GetSerializationVersion() const { return 1; }
    virtual KBool WriteObject() const = 0;
    virtual KBool WriteObjectToBinary(KBinaryWriteArchive& /*archive*/) const { return kFalse; }
    virtual void InitializeObject() {}

    /// The configuration file that the object was written to is complete.
    virtual void OnSaved() {}

    // A class that doesn't override these can't be stored in the files of the releases 5.0 to 7.1.
    virtual KBool WriteObject50() const { return kFalse; }
    virtual KBool WriteObject51() const { return kFalse; }
    virtual KBool WriteObject52() const { return kFalse; }
    virtual KBool WriteObject60() const { return kFalse; }
    virtual KBool WriteObject61() const { return kFalse; }
    virtual KBool WriteObject70() const { return kFalse; }
    virtual KBool WriteObject71() const { return kFalse; }

protected:
    KPersistentBase() = default;
    KPersistentBase(const KPersistentBase&) = default;
    KPersistentBase& operator=(const KPersistentBase&) = default;

private:
    bool mIsInitialized = false;
};
