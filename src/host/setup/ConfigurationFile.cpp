#include "host/setup/ConfigurationFile.h"

#include <cerrno>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "host/archive/PersistentBase.h"
#include "host/archive/TextArchive.h"
#include "host/base/BasedFileName.h"
#include "host/base/GlobalParameters.h"
#include "host/base/InputFiles.h"
#include "host/base/ReplacingFile.h"
#include "host/base/Text.h"
#include "host/setup/ConfigurationEvents.h"
#include "host/setup/Setup.h"

// The file is one object of the text archive:
//
//   { Configuration, version, the simulated node
//     { Network, version, channel, file name }              for each channel with a database
//     { Item, version, channel or 0, the item's object }    for each stored item
//   }

using NPathUtils::KPath;

namespace {

constexpr std::string_view kConfigurationName = "Configuration";
constexpr std::string_view kNetworkName = "Network";
constexpr std::string_view kItemName = "Item";
constexpr int kVersion = 1;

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
    KConfigurationReader(KPath file, std::string_view text) : mFile(std::move(file)), mArchive(text) {
        if (!mArchive.IsAtObject() || mArchive.EnterObject() != kConfigurationName) {
            throw KFileError(mFile.ToStdString() + ":1: this is not a configuration file");
        }
        ReadVersion();
    }

    void Read(KNetworkFiles overrides) {
        const KOpeningConfigurationScope opening;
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
        Expect(record.empty(), "a network or an item is out of place, or the object is neither");
        mArchive.LeaveObject();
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

    /// The record's name; empty at the end of the configuration.
    std::string_view EnterRecord() {
        if (mArchive.IsAtEnd()) {
            return {};
        }
        const std::string_view name = mArchive.EnterObject().value_or("");
        Expect(!name.empty(), "the object has no name");
        return name;
    }

    std::string_view EnterNextRecord() {
        mArchive.LeaveObject();
        return EnterRecord();
    }

    void ReadNetwork(KNetworkFiles& networks) {
        ReadVersion();
        const KChannel channel = ReadChannel(1);
        Expect(!networks.contains(channel), fmt::format("LIN channel {} has a database already", channel));
        std::istringstream line{std::string(mArchive.ReadData().value_or(""))};
        KBasedFileName name;
        Expect(name.ReadFromCfgStream(line) && !name.IsEmpty(), "the name of a database file is expected, in quotes");
        networks.emplace(channel, name.GetAbsoluteFileName());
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

std::string WriteConfiguration(const KPath& file) {
    const auto expect = [&file](bool isWritten, std::string_view what) {
        if (!isWritten) {
            throw KFileError(fmt::format("{}: \"{}\" could not be stored", file.ToStdString(), what));
        }
    };
    KWriteArchive archive;
    expect(KPersistency::WriteObjectHeader(kConfigurationName, kVersion) &&
               KPersistency::WriteEntry(GetGlobalParametersData().mSimulatedLinNode),
           kConfigurationName);
    for (const auto& [channel, ldfFile] : GetAttachedNetworks()) {
        expect(WriteNetwork(channel, ldfFile), ldfFile.ToStdString());
    }
    for (const ISSBusItem* pItem : KSetup::Instance().GetItems()) {
        if (const auto* pObject = dynamic_cast<const KPersistentBase*>(pItem)) {
            expect(WriteItem(*pItem, *pObject), pItem->GetName());
        }
    }
    expect(KPersistency::WriteObjectFooter(), kConfigurationName);
    return archive.GetText();
}

}  // namespace

void OpenConfiguration(const KPath& file, const KNetworkFiles& overrides) {
    const auto text = ReadInputFile(file);
    if (!text) {
        const std::string reason = std::generic_category().message(errno);
        throw KFileError(file.ToStdString() + ": " + reason);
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
    KBaseFolderChange baseFolder(file);
    const std::string text = WriteConfiguration(file);
    KReplacingFile output(file);
    if (!output.Write(text) || !output.Commit()) {
        throw KFileError(file.ToStdString() + ": " + output.GetError().message());
    }
    baseFolder.Stay();
    for (KPersistentBase* pObject : KSetup::Instance().GetItems<KPersistentBase>()) {
        pObject->OnSaved();
    }
}
