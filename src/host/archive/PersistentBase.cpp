// Whole objects: writing them with their class, and building them again through the class registry.

#include "host/archive/PersistentBase.h"

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <utility>

#include <boost/uuid/name_generator_sha1.hpp>

#include "host/archive/BinaryArchive.h"
#include "host/archive/TextArchive.h"

namespace {

struct KOldForm {
    KFileVersion mFileVersion;
    KBool (KPersistentBase::*mpWrite)() const;
};

// Must stay in ascending order of version, because Write searches it by bisection.
constexpr std::array kOldForms{
    KOldForm{kFileVersion50, &KPersistentBase::WriteObject50},
    KOldForm{kFileVersion51, &KPersistentBase::WriteObject51},
    KOldForm{kFileVersion52, &KPersistentBase::WriteObject52},
    KOldForm{kFileVersion60, &KPersistentBase::WriteObject60},
    KOldForm{kFileVersion61, &KPersistentBase::WriteObject61},
    KOldForm{kFileVersion70, &KPersistentBase::WriteObject70},
    KOldForm{kFileVersion71, &KPersistentBase::WriteObject71},
};

// Stands in the header of each object written in an old form, whatever GetSerializationVersion
// returns.
constexpr int kOldFormVersion = 1;

// Created on first use, so that a registration may run during static initialisation in any file.
// As the map is complete before the registering object is, it is also destroyed later, and the
// destructor can still erase its name. The comparison std::less<> allows lookup by a string view.
auto& Factories() {
    static std::map<std::string, KPersistency::KFactory, std::less<>> sFactories;
    return sFactories;
}

auto& BinaryFactories() {
    static std::map<boost::uuids::uuid, KPersistency::KBinaryFactory> sFactories;
    return sFactories;
}

/// Hides the text archives while a binary form is read or written.
class KBinaryScope final : public KArchive {
public:
    // While it is the innermost archive, lookups of a text reader or writer yield null, and the
    // file version is the current one.
    KBinaryScope() : KArchive(kCurrentFileVersion) {}
};

}  // namespace

KBool KPersistentBase::Write() const {
    AssertNotBinary();
    // Finds the first old form that is not older than the file: 3.0.28 uses WriteObject50, a
    // version 3.0.30 would use WriteObject51, and 5.0.0 lies past the end and uses WriteObject.
    const auto* pOldForm = std::ranges::lower_bound(kOldForms, GetFileVersion(), {}, &KOldForm::mFileVersion);
    const bool isOld = pOldForm != kOldForms.end();
    return WriteObjectHeader(MakeParsableTypename(get_type_info_name(typeid(*this))),
                             isOld ? kOldFormVersion : GetSerializationVersion()) &&
           (isOld ? (this->*pOldForm->mpWrite)() : WriteObject()) && WriteObjectFooter();
}

KBool KPersistentBase::WriteToStream(std::ostream& stream) const {
    // Not passed on, but needed: while it lives it is the innermost archive, and Write puts its
    // text there. The text is fetched only after Write has succeeded.
    KWriteArchive archive;
    return Write() && !(stream << archive.GetText()).fail();
}

KBool KPersistentBase::WriteToBinary(KBinaryWriteArchive& archive) const {
    const KBinaryScope scope;
    // The id goes first, byte by byte, because ReadFromBinary needs it to find the factory for the
    // rest.
    for (const std::uint8_t byte : GetUniqueId()) {
        archive.Write(byte);
    }
    return WriteObjectToBinary(archive);
}

void KPersistentBase::Initialize() {
    // The flag is set before the call, so a nested Initialize returns at once instead of
    // recursing.
    if (!std::exchange(mIsInitialized, true)) {
        InitializeObject();
    }
}

void KPersistency::AssertNotBinary() {
    if (dynamic_cast<KBinaryScope*>(KArchive::GetInnermost()) != nullptr) {
        PersistencyAssertFail("!isBinary", __FILE__, __LINE__);
    }
}

std::unique_ptr<KPersistentBase> KPersistency::Read() {
    auto* pReader = dynamic_cast<KReadArchive*>(KArchive::GetInnermost());
    // Asking IsAtObject first lets a caller read objects until null comes back, without a fault
    // being noted at the end.
    const auto name = pReader != nullptr && pReader->IsAtObject() ? pReader->EnterObject() : std::nullopt;
    if (!name) {
        return nullptr;
    }
    std::unique_ptr<KPersistentBase> pObject;
    if (const auto found = Factories().find(*name); found == Factories().end()) {
        pReader->NoteFault("objects of the class \"" + std::string(*name) + "\" are not known");
    } else if (int version = kNoVersion; ReadEntry(version)) {
        pObject = found->second(version);
    }
    // Also reached for an unknown class or a bad version, so that the object is left behind and
    // the next one can be read.
    pReader->LeaveObject();
    return pObject;
}

std::unique_ptr<KPersistentBase> KPersistency::ReadFromString(std::string_view text) {
    KReadArchive archive(text);
    return Read();
}

std::unique_ptr<KPersistentBase> KPersistency::ReadFromBinary(KBinaryReadArchive& archive) {
    const KBinaryScope scope;
    boost::uuids::uuid id{};
    for (std::uint8_t& byte : id) {
        archive.Read(byte);
    }
    const auto found = BinaryFactories().find(id);
    // A truncated id is caught here, before any factory runs. The check after the factory discards
    // an object whose data ran out or failed a Check.
    if (archive.HasFailed() || found == BinaryFactories().end()) {
        return nullptr;
    }
    auto pObject = found->second(archive);
    return archive.HasFailed() ? nullptr : std::move(pObject);
}

KPersistency::KRegisterPersistentClass::KRegisterPersistentClass(std::string_view typeName, KFactory factory,
                                                                 int /*phase*/)
    : mName(MakeParsableTypename(typeName)) {
    // Registering a name again replaces its factory.
    Factories()[mName] = factory;
}

KPersistency::KRegisterPersistentClass::~KRegisterPersistentClass() {
    Factories().erase(mName);
}

boost::uuids::uuid KPersistency::RegisterBinarySerializableClass(std::string_view name, KBinaryFactory factory) {
    // A name-based UUID: the same name gives the same id in each run, so stored binary data finds
    // its class again. Renaming a class makes its stored data unknown.
    const auto id = boost::uuids::name_generator_sha1(boost::uuids::ns::oid())(name.data(), name.size());
    BinaryFactories()[id] = std::move(factory);
    return id;
}
