#pragma once

#include <functional>
#include <iosfwd>
#include <typeinfo>

#include "host/archive/TextArchive.h"
#include "host/base/Check.h"
#include "host/setup/block/ConfigurationRoot.h"

/// The way between the lines of the archive and the token stream of an old text form.
namespace NTextForm {

/// A line that is too long for the archive is broken at a blank, which readers take like any other white space.
KBool Write(const std::function<void(std::ostream&)>& write);

/// Reads to the end of the interface section. If `read` leaves the stream failed, the user is told.
void Read(const std::type_info& type, const std::function<void(std::istream&)>& read);

}  // namespace NTextForm

/// A block around its data T. T is read from the old text forms by `operator>>`. It can be stored in them if it has
/// `WriteTextForm(std::ostream&, KFileVersion) const`.
template <typename T>
class KGenericConfiguration2 : public KConfigurationRoot {
public:
    T& GetData() { return mData; }
    const T& GetData() const { return mData; }

    KBool WriteObject50() const override { return WriteOldForm(kFileVersion50); }
    KBool WriteObject51() const override { return WriteOldForm(kFileVersion51); }
    KBool WriteObject52() const override { return WriteOldForm(kFileVersion52); }
    KBool WriteObject60() const override { return WriteOldForm(kFileVersion60); }
    KBool WriteObject61() const override { return WriteOldForm(kFileVersion61); }
    KBool WriteObject70() const override { return WriteOldForm(kFileVersion70); }
    KBool WriteObject71() const override { return WriteOldForm(kFileVersion71); }

protected:
    virtual KBool WriteOldForm([[maybe_unused]] KFileVersion version) const {
        if constexpr (requires(std::ostream& stream) { mData.WriteTextForm(stream, version); }) {
            return NTextForm::Write([&](std::ostream& stream) { mData.WriteTextForm(stream, version); });
        } else {
            return kFalse;
        }
    }

    /// Always true: what could not be read keeps its value.
    KBool ReadUntilEndOfObject() {
        NTextForm::Read(typeid(T), [this](std::istream& stream) { stream >> mData; });
        return kTrue;
    }

private:
    T mData;
};

/// The same for data that has moved on to the object form: T is a KPersistentBase with `ReadFields(int version)`.
template <typename T>
class KMigratedGenericConfiguration : public KGenericConfiguration2<T> {
protected:
    /// The data, framed as this base class's part of the block. Throws KWriteArchive::SerializationException.
    void WriteDataPart() const {
        KPersistency::WriteBaseObject(typeid(KMigratedGenericConfiguration), kVersion, [this] {
            if (!this->GetData().Write()) {
                throw KWriteArchive::SerializationException();
            }
        });
    }

    void ReadDataPart() {
        KPersistency::ReadBaseObject(kVersion, [this](int /*version*/) {
            if (!KPersistency::ReadNestedObject([this](int version) { this->GetData().ReadFields(version); })) {
                PersistencyAssertFail("ret == kTrue", __FILE__, __LINE__);
            }
        });
    }

    /// ReadDataPart for an old text form.
    KBool OldReadObject() {
        KPersistency::ReadBaseObject(kVersion, [this](int /*version*/) { this->ReadUntilEndOfObject(); });
        return kTrue;
    }

private:
    static constexpr int kVersion = 1;
};
