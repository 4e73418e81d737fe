#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string_view>

#include "host/archive/PersistentBase.h"
#include "host/setup/block/ConfigurationBox.h"

class KImLinData;
class KLinIMSchedtableMgr;

/// The version tokens of the text forms: the first in the files of release 5.0, the second in all later ones.
inline constexpr std::string_view kImLinTextVersion1 = "V1";
inline constexpr std::string_view kImLinTextVersion2 = "V2";

enum class KImLinViewUpdate : std::uint8_t {
    kTablesRebuilt,
    kChannelChanged,
    kRefill,
    kRunningTableChanged,
    kSleep,
    kWakeup,
    kMeasurementStart,
    kMeasurementEnd,
    kNodeModeChanged,
    kNodeModeAboutToChange,
    kSchedulerStarted,
    kSchedulerStopped,
    kMasterChanged,
};

/// The window as the block's data sees it.
class ILinIMView {
public:
    /// Called on the main thread.
    virtual void OnViewUpdate(KImLinViewUpdate type) = 0;

protected:
    ~ILinIMView() = default;
};

/// Where the window was. It counts only as long as the block's box has no place of its own.
struct KLinIMConfigDialogData final : KPersistentBase {
    KBool WriteObject() const override;
    void ReadFields(int version);

    void WriteTextForm(std::ostream& stream, std::string_view version) const;
    void ReadTextForm(std::istream& stream);

    KWindowPlacement mPlacement;
    bool mIsWindowOpen = false;
};

/// Which commands of scripts reach the scheduler while the interactive master controls it.
struct KImLinAPIFilter final : KPersistentBase {
    KBool WriteObject() const override;
    void ReadFields(int version);

    void WriteTextForm(std::ostream& stream, std::string_view version) const;
    void ReadTextForm(std::istream& stream, std::string_view version);

    bool mAllowsTableChanges = true;
    bool mAllowsSchedulerControl = true;
};

/// The window's companion within the block's data: it keeps the window's settings, and outlives the window.
class KLinIMConfigDialog final : public KPersistentBase {
public:
    explicit KLinIMConfigDialog(KImLinData& owner) : mOwner(owner) {}
    KLinIMConfigDialog(const KLinIMConfigDialog&) = delete;

    /// Takes over the settings, but neither the owner nor the view.
    void CopyFrom(const KLinIMConfigDialog& other);

    KImLinData& GetData() const { return mOwner; }
    KLinIMSchedtableMgr& GetSchedtableMgr() const;
    const KLinIMConfigDialogData& GetDialogData() const { return mDialogData; }
    KImLinAPIFilter& GetAPIFilter() { return mAPIFilter; }
    const KImLinAPIFilter& GetAPIFilter() const { return mAPIFilter; }

    /// Null while there is no window.
    void SetView(ILinIMView* pView) { *mppView = pView; }

    /// From another thread than the main one, the update is queued for that.
    void UpdateView(KImLinViewUpdate type) const;

    KBool WriteObject() const override;
    void ReadFields(int version);

    void WriteTextForm(std::ostream& stream, std::string_view version) const;
    void ReadTextForm(std::istream& stream, std::string_view version);

private:
    KImLinData& mOwner;
    KLinIMConfigDialogData mDialogData;
    KImLinAPIFilter mAPIFilter;

    /// Shared with the queued updates, which may come after the view and the block have gone.
    std::shared_ptr<ILinIMView*> mppView = std::make_shared<ILinIMView*>();
};
