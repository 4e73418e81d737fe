#include "host/setup/ConfigurationFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <system_error>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "host/archive/PersistentBase.h"
#include "host/archive/TextArchive.h"
#include "host/base/BasedFileName.h"
#include "host/base/GlobalParameters.h"
#include "host/base/InputFiles.h"
#include "host/base/ReplacingFile.h"
#include "host/base/Text.h"
#include "host/base/WriteWindow.h"
#include "host/setup/ConfigurationEvents.h"
#include "host/setup/Setup.h"

// The file is one object of the text archive:
//
//   { Configuration, version, the simulated node
//     { Network, version, channel, file name }              for each channel with a database
//     { Item, version, channel or 0, the item's object }    for each stored item
//   }
//
// An empty file is an empty configuration.

using NPathUtils::KPath;

namespace {

constexpr std::string_view kConfigurationName = "Configuration";
constexpr std::string_view kNetworkName = "Network";
constexpr std::string_view kItemName = "Item";
constexpr int kVersion = 1;
constexpr std::string_view kOutOfPlace = "a network or an item is out of place, or the object is neither";

std::string JoinLines(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end) {
    std::string text;
    for (std::size_t index = begin; index < end && index < lines.size(); ++index) {
        text.append(lines[index]).push_back('\n');
    }
    return text;
}

/// A database of the file, as its lines stand.
struct KStoredNetwork {
    KChannel mChannel;
    KPath mFile;
    std::string mText;
};

/// An item of the file, as its lines stand.
struct KStoredItem {
    KChannel mChannel;
    std::string mClass;
    std::string mText;
};

/// What a file holds, record by record, so that a save can keep what isn't its own.
struct KStoredConfiguration {
    std::string mHead;  ///< The header and the simulated node; empty for an empty file.
    std::vector<KStoredNetwork> mNetworks;
    std::vector<KStoredItem> mItems;
};

/// Makes a file's folder the base of relative names, and goes back to the earlier one unless it is told to stay.
class KBaseFolderChange {
public:
    explicit KBaseFolderChange(const KPath& file) { KBasedFileName::SetBaseFolder(file.GetAbsolute().GetFolder()); }
    KBaseFolderChange(const KBaseFolderChange&) = delete;
    KBaseFolderChange& operator=(const KBaseFolderChange&) = delete;
    ~KBaseFolderChange() { KBasedFileName::SetBaseFolder(mFinalFolder); }

    void Stay() { mFinalFolder = KBasedFileName::GetBaseFolder(); }

private:
    KPath mFinalFolder = KBasedFileName::GetBaseFolder();
};

/// Every step throws KFileError at the archive's first fault.
class KConfigurationReader {
public:
    /// Checks what can be checked without touching the open configuration.
    KConfigurationReader(KPath file, std::string_view text)
        : mFile(std::move(file)), mArchive(text), mIsEmpty(text.empty()) {
        if (mIsEmpty) {
            return;
        }
        if (!mArchive.IsAtObject() || mArchive.EnterObject() != kConfigurationName) {
            throw KFileError(mFile.ToStdString() + ":1: this is not a configuration file");
        }
        ReadVersion();
    }

    void Read(KNetworkFiles overrides) {
        const KOpeningConfigurationScope opening;
        if (mIsEmpty) {
            for (const auto& [channel, file] : overrides) {
                AttachNetwork(channel, file);
            }
            return;
        }
        GetGlobalParametersData().mSimulatedLinNode = ReadEntry<std::string>();

        KNetworkFiles stored;
        std::string_view record = EnterRecord();
        for (; record == kNetworkName; record = EnterNextRecord()) {
            ReadNetwork(stored);
        }
        overrides.merge(stored);
        for (const auto& [channel, file] : overrides) {
            AttachNetwork(channel, file);
        }
        for (; record == kItemName; record = EnterNextRecord()) {
            ReadItem();
        }
        Expect(record.empty(), std::string(kOutOfPlace));
        mArchive.LeaveObject();
    }

    /// The records of `text`, which the reader was made with, without touching the open configuration.
    KStoredConfiguration ReadStored(std::string_view text) {
        KStoredConfiguration stored;
        if (mIsEmpty) {
            return stored;
        }
        const std::vector<std::string_view> lines = SplitLines(text);
        ReadEntry<std::string>();
        stored.mHead = JoinLines(lines, 0, mArchive.GetLineIndex());
        KNetworkFiles networks;
        for (;;) {
            const std::size_t begin = mArchive.GetLineIndex();
            const std::string_view record = EnterRecord();
            if (record == kNetworkName && stored.mItems.empty()) {
                const KChannel channel = ReadNetwork(networks);
                mArchive.LeaveObject();
                stored.mNetworks.push_back(
                    {channel, networks.at(channel), JoinLines(lines, begin, mArchive.GetLineIndex())});
            } else if (record == kItemName) {
                ReadVersion();
                const KChannel channel = ReadChannel(kNoChannel);
                std::string objectClass(EnterNamedObject());
                mArchive.LeaveObject();
                mArchive.LeaveObject();
                stored.mItems.push_back(
                    {channel, std::move(objectClass), JoinLines(lines, begin, mArchive.GetLineIndex())});
            } else {
                Expect(record.empty(), std::string(kOutOfPlace));
                break;
            }
        }
        mArchive.LeaveObject();
        return stored;
    }

private:
    void Expect(bool isSound, std::string fault) {
        if (!isSound) {
            mArchive.NoteFault(std::move(fault));
        }
        ThrowOnFault();
    }

    void ThrowOnFault() const {
        if (const auto& fault = mArchive.GetFault()) {
            throw KFileError(fmt::format("{}:{}: {}", mFile.ToStdString(), fault->mLine, fault->mText));
        }
    }

    template <typename T>
    T ReadEntry() {
        T value{};
        KPersistency::ReadEntry(value);
        ThrowOnFault();
        return value;
    }

    void ReadVersion() { Expect(ReadEntry<int>() == kVersion, "this release can't read that version"); }

    KChannel ReadChannel(KChannel lowest) {
        const auto channel = ReadEntry<int>();
        Expect(channel >= lowest && channel <= kMaxNetworkChannel, fmt::format("there is no LIN channel {}", channel));
        return static_cast<KChannel>(channel);
    }

    /// The name of the object that starts at the next line, which must have one.
    std::string_view EnterNamedObject() {
        const std::string_view name = mArchive.EnterObject().value_or("");
        Expect(!name.empty(), "the object has no name");
        return name;
    }

    /// The record's name; empty at the end of the configuration.
    std::string_view EnterRecord() { return mArchive.IsAtEnd() ? std::string_view() : EnterNamedObject(); }

    std::string_view EnterNextRecord() {
        mArchive.LeaveObject();
        return EnterRecord();
    }

    KChannel ReadNetwork(KNetworkFiles& networks) {
        ReadVersion();
        const KChannel channel = ReadChannel(1);
        Expect(!networks.contains(channel), fmt::format("LIN channel {} has a database already", channel));
        std::istringstream line{std::string(mArchive.ReadData().value_or(""))};
        KBasedFileName name;
        Expect(name.ReadFromCfgStream(line) && !name.IsEmpty(), "the name of a database file is expected, in quotes");
        networks.emplace(channel, name.GetAbsoluteFileName());
        return channel;
    }

    void ReadItem() {
        ReadVersion();
        const KChannel channel = ReadChannel(kNoChannel);
        ISSBus* pBus = channel != kNoChannel ? ProvideLinBus(channel) : nullptr;
        std::unique_ptr<KPersistentBase> pObject = KPersistency::Read();
        Expect(dynamic_cast<ISSBusItem*>(pObject.get()) != nullptr, "the object is neither a node nor a block");
        KSetup::Instance().Insert(std::unique_ptr<ISSBusItem>(dynamic_cast<ISSBusItem*>(pObject.release())), pBus);
    }

    KPath mFile;
    KReadArchive mArchive;
    bool mIsEmpty;
};

bool WriteNetwork(KChannel channel, const KPath& file) {
    std::ostringstream name;
    KBasedFileName(file).WriteToCfgStream(name);
    return KPersistency::WriteObjectHeader(kNetworkName, kVersion) && KPersistency::WriteEntry<int>(channel) &&
           KPersistency::WriteLine(name.view()) && KPersistency::WriteObjectFooter();
}

bool WriteItem(const ISSBusItem& item, const KPersistentBase& object) {
    const auto buses = item.GetBuses();
    const KChannel channel = buses.empty() ? kNoChannel : GetChannelNumberForSimulationSetupLinNetwork(buses.front());
    return KPersistency::WriteObjectHeader(kItemName, kVersion) && KPersistency::WriteEntry<int>(channel) &&
           object.Write() && KPersistency::WriteObjectFooter();
}

/// Runs `write` into an archive of its own and gives the text. Throws KFileError, naming `what`, if it fails.
template <typename Write>
std::string WriteText(const KPath& file, std::string_view what, const Write& write) {
    const KWriteArchive archive;
    if (!write()) {
        throw KFileError(fmt::format("{}: \"{}\" could not be stored", file.ToStdString(), what));
    }
    return archive.GetText();
}

/// The class as the file names it.
std::string GetClassName(const std::type_info& type) {
    return KPersistency::MakeParsableTypename(get_type_info_name(type));
}

bool IsSameFile(const KPath& left, const KPath& right) {
    std::error_code error;
    return left == right || std::filesystem::equivalent(left.Native(), right.Native(), error);
}

/// Whether the open configuration's items of a class are stored in place of the file's.
using KOwnership = std::function<bool(std::string_view objectClass)>;

/// The open configuration's database of each channel, unless the file has another one there on which items rely that
/// stay; the file's databases of other channels are kept too.
std::string WriteNetworks(const KPath& file, const KStoredConfiguration& stored, const KOwnership& isOwned) {
    std::map<KChannel, std::string> records;
    for (const KStoredNetwork& network : stored.mNetworks) {
        records.emplace(network.mChannel, network.mText);
    }
    for (const auto& [channel, ldfFile] : GetAttachedNetworks()) {
        const auto pStored = std::ranges::find(stored.mNetworks, channel, &KStoredNetwork::mChannel);
        if (pStored != stored.mNetworks.end()) {
            if (IsSameFile(pStored->mFile, ldfFile)) {
                continue;
            }
            const bool isRelied = std::ranges::any_of(stored.mItems, [&](const KStoredItem& item) {
                return item.mChannel == channel && !isOwned(item.mClass);
            });
            if (isRelied) {
                WriteOutput(
                    KOutputPage::kSystem, KSeverity::kWarning,
                    fmt::format("{}: LIN channel {} keeps {}, on which other blocks of the file rely; {} was "
                                "not stored in its place.",
                                file.ToStdString(), channel, pStored->mFile.ToStdString(), ldfFile.ToStdString()));
                continue;
            }
        }
        records[channel] = WriteText(file, ldfFile.ToStdString(), [&] { return WriteNetwork(channel, ldfFile); });
    }
    std::string text;
    for (const auto& [channel, record] : records) {
        text += record;
    }
    return text;
}

/// The file's items that aren't owned, with the open configuration's owned items in the place of the first of the
/// file's owned ones, or else behind the others.
std::string WriteItems(const KPath& file, const KStoredConfiguration& stored, const KOwnership& isOwned,
                       std::vector<KPersistentBase*>& written) {
    std::string ownItems;
    for (ISSBusItem* pItem : KSetup::Instance().GetItems()) {
        if (auto* pObject = dynamic_cast<KPersistentBase*>(pItem);
            pObject != nullptr && isOwned(GetClassName(typeid(*pObject)))) {
            ownItems += WriteText(file, pItem->GetName(), [&] { return WriteItem(*pItem, *pObject); });
            written.push_back(pObject);
        }
    }
    std::string text;
    bool isPlaced = false;
    for (const KStoredItem& item : stored.mItems) {
        if (!isOwned(item.mClass)) {
            text += item.mText;
        } else if (!std::exchange(isPlaced, true)) {
            text += ownItems;
        }
    }
    return isPlaced ? text : text + ownItems;
}

/// Keeps other saves into the folder waiting, also those of other processes, so that a read, a merge and a replace
/// make one step. Where the folder can't be locked, the save goes on unguarded: the write tells whether it can be made.
class KFolderLock {
public:
    explicit KFolderLock(const KPath& folder)
        : mFolder(::open(folder.Native().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        while (mFolder >= 0 && ::flock(mFolder, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    KFolderLock(const KFolderLock&) = delete;
    KFolderLock& operator=(const KFolderLock&) = delete;
    ~KFolderLock() {
        if (mFolder >= 0) {
            ::close(mFolder);
        }
    }

private:
    int mFolder;
};

/// Throws KFileError with the reason in errno why the file could not be read.
[[noreturn]] void ThrowUnreadable(const KPath& file) {
    const std::string reason = std::generic_category().message(errno);
    throw KFileError(file.ToStdString() + ": " + reason);
}

KStoredConfiguration ReadStoredConfiguration(const KPath& file) {
    // Not the bytes that the job held from its start: another save may have changed the file since.
    const auto text = ReadWholeFile(file);
    if (!text && errno == ENOENT) {
        return {};
    }
    if (!text) {
        ThrowUnreadable(file);
    }
    const std::string_view configuration = SkipByteOrderMark(*text);
    return KConfigurationReader(file, configuration).ReadStored(configuration);
}

void SaveMerged(const KPath& file, const KOwnership& isOwned, bool isMerged) {
    const KFolderLock lock(file.GetAbsolute().GetFolder());
    KBaseFolderChange baseFolder(file);
    const KStoredConfiguration stored = isMerged ? ReadStoredConfiguration(file) : KStoredConfiguration{};
    std::vector<KPersistentBase*> written;
    std::string text = !stored.mHead.empty() ? stored.mHead : WriteText(file, kConfigurationName, [] {
        return KPersistency::WriteObjectHeader(kConfigurationName, kVersion) &&
               KPersistency::WriteEntry(GetGlobalParametersData().mSimulatedLinNode);
    });
    text += WriteNetworks(file, stored, isOwned);
    text += WriteItems(file, stored, isOwned, written);
    text += WriteText(file, kConfigurationName, [] { return KPersistency::WriteObjectFooter(); });

    KReplacingFile output(file);
    if (!output.Write(text) || !output.Commit()) {
        throw KFileError(file.ToStdString() + ": " + output.GetError().message());
    }
    baseFolder.Stay();
    for (KPersistentBase* pObject : written) {
        pObject->OnSaved();
    }
}

}  // namespace

void OpenConfiguration(const KPath& file, const KNetworkFiles& overrides) {
    const auto text = ReadInputFile(file);
    if (!text) {
        ThrowUnreadable(file);
    }
    KBaseFolderChange baseFolder(file);
    {
        KConfigurationReader reader(file, SkipByteOrderMark(*text));
        CloseConfiguration();
        try {
            reader.Read(overrides);
        } catch (...) {
            CloseConfiguration();
            throw;
        }
    }
    baseFolder.Stay();
    // The items came after the channels, and have yet to hear of them.
    KAppChannelConfigurationEventSink::NotifyAll();
    KConfigurationEvents::NotifyAll(&IConfigurationEvents::OnConfigurationOpened);
}

void SaveConfiguration(const KPath& file) {
    SaveMerged(file, [](std::string_view) { return true; }, false);
}

void SaveConfigurationItems(const KPath& file, const std::type_info& owned) {
    const std::string ownedClass = GetClassName(owned);
    SaveMerged(file, [&ownedClass](std::string_view objectClass) { return objectClass == ownedClass; }, true);
}
