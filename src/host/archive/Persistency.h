#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include <boost/uuid/uuid.hpp>

#include "host/archive/FileVersion.h"
#include "host/base/Types.h"

class KBinaryReadArchive;
class KPersistentBase;

/// The name of a type as it stands in the source.
std::string get_type_info_name(const std::type_info& type);

/// Reads and writes through the innermost KReadArchive and KWriteArchive that are alive; without one, every operation
/// fails. For the main thread only.
class KPersistency {
public:
    /// Selects the constructor that reads an object from the archive.
    struct KPersistentConstructor {};

    static constexpr std::size_t kMaxLineLength = 999;

    /// Passed to a reader in place of a version that the file doesn't have.
    static constexpr int kNoVersion = -1;

    // The file

    /// Of the innermost archive; the current version without one.
    static KFileVersion GetFileVersion();

    /// Whether base classes are framed and versioned, so that a reader can skip what a later release has added.
    static bool HasForwardCompatibility();

    /// Reports a call from within the reading or writing of a binary form.
    static void AssertNotBinary();

    /// Warns the user that an object is newer than its reader and will lose settings.
    static void CheckForNewSP(int storedVersion, int supportedVersion);

    // Lines

    /// Any text, empty or with blanks at its edges; refused if it is too long or holds a line break.
    static KBool WriteLine(std::string_view line);

    /// Ends the lines of an old text form: ReadLine stops there, and ReadBaseObject steps over it.
    static KBool WriteEndOfInterface();

    /// Puts the next line into sCurrentReaderState. At the end of the current object it fails and empties that.
    static KBool ReadLine();
    static std::string sCurrentReaderState;

    /// Whether ReadLine would succeed.
    static bool QObjectContinues();

    // Entries, one to a line. T is bool, std::string, std::uint8_t, std::int16_t or an integer of 32 or 64 bits.

    template <typename T>
    static KBool WriteEntry(const T& value);

    /// A failed read keeps the value. It uses up a malformed line, but neither a nested object nor the object's end.
    template <typename T>
    static KBool ReadEntry(T& value);

    // Objects

    /// A type name as one word.
    static std::string MakeParsableTypename(std::string_view name);

    static KBool WriteObjectHeader(std::string_view parsableName, int version);
    static KBool WriteObjectFooter();

    /// Writes the part of an object that belongs to its base class `base`, as an object of its own. Throws
    /// KWriteArchive::SerializationException if that fails.
    static void WriteBaseObject(const std::type_info& base, int version, const std::function<void()>& writeFields);

    using KFieldReader = std::function<void(int version)>;

    /// The counterpart of WriteBaseObject. Without forward compatibility there is no frame, and no version.
    static void ReadBaseObject(int supportedVersion, const KFieldReader& readFields);

    /// Reads what KPersistentBase::Write has written into an object that exists already, and skips what `readFields`
    /// leaves. Reports and fails if no object comes next.
    static KBool ReadNestedObject(const KFieldReader& readFields);

    /// Has the registered factory build the next object. Null if none comes next, which is no fault of the
    /// archive, or if its class is unknown.
    static std::unique_ptr<KPersistentBase> Read();

    /// The counterpart of KPersistentBase::WriteToStream.
    static std::unique_ptr<KPersistentBase> ReadFromString(std::string_view text);

    /// The counterpart of KPersistentBase::WriteToBinary. Null for an unknown class or damaged data.
    static std::unique_ptr<KPersistentBase> ReadFromBinary(KBinaryReadArchive& archive);

    // The class registry

    using KFactory = std::unique_ptr<KPersistentBase> (*)(int version);
    using KBinaryFactory = std::function<std::unique_ptr<KPersistentBase>(KBinaryReadArchive&)>;

    /// The deserialisation phase of an extension module's classes.
    static constexpr int kModulePhase = 7;

    /// Makes a class known to Read while it lives.
    class KRegisterPersistentClass {
    public:
        /// The phase has no effect here: a file is read in one pass, with the databases ahead of all objects.
        KRegisterPersistentClass(std::string_view typeName, KFactory factory, int phase);
        KRegisterPersistentClass(const KRegisterPersistentClass&) = delete;
        KRegisterPersistentClass& operator=(const KRegisterPersistentClass&) = delete;
        ~KRegisterPersistentClass();

    private:
        std::string mName;
    };

    /// Registers T, which has a public constructor from KPersistentConstructor and the stored version, until exit.
    template <typename T>
    static void RegisterClass() {
        static const KRegisterPersistentClass sRegistration(
            get_type_info_name(typeid(T)),
            [](int version) -> std::unique_ptr<KPersistentBase> {
                return std::make_unique<T>(KPersistentConstructor{}, version);
            },
            kModulePhase);
    }

    /// Returns the class's id, which depends on the name alone.
    static boost::uuids::uuid RegisterBinarySerializableClass(std::string_view name, KBinaryFactory factory);
};
