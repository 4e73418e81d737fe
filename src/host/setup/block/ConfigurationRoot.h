#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/archive/PersistentBase.h"
#include "host/setup/DirtyFlagClient.h"

/// An entry that a block adds to the menu of its box.
struct KBoxMenuItem {
    static constexpr std::uint32_t kGreyed = 0x200;

    std::string mText;
    std::uint32_t mFlags = 0;
};

/// A block as a box of the setup: how it looks, whether it takes part in a measurement, and how it is stored.
class KConfigurationRoot : public KPersistentBase, public KDirtyFlagClient {
public:
    enum class KNodeMode : std::int32_t { kNone = 0, kRealTime = 3, kInactive = 4, kAnalysis = 5 };

    KNodeMode GetNodeMode() const { return mNodeMode; }
    virtual void SetNodeMode(KNodeMode mode) { mNodeMode = mode; }

    // The clipboard

    /// A parked block is out of the setup: it is switched off and has no window.
    bool IsParked() const { return mModeBeforeParking.has_value(); }
    void Park();
    void Unpark();

    /// For a parked block the mode that it will come back with.
    KNodeMode GetNodeModeToStore() const { return mModeBeforeParking.value_or(mNodeMode); }

    virtual bool CanCutOrCopy() const { return !IsParked(); }
    virtual void AddToBoxManager() {}
    virtual void RemoveFromBoxManager() {}

    // The box, with its size in grid units

    virtual int GetGeneralBoxSizeX() const = 0;
    virtual int GetGeneralBoxSizeY() const = 0;
    virtual bool GetGeneralBoxLine1Active() const = 0;
    virtual bool GetGeneralBoxLine2Active() const = 0;
    virtual std::string GetGeneralBoxText1() const = 0;
    virtual std::string GetGeneralBoxText2() const { return {}; }
    virtual std::string GetShortBoxText() const { return GetGeneralBoxText1(); }

    /// Nothing after the last item, and then the round begins anew.
    virtual std::optional<KBoxMenuItem> GetNextMenuItem() = 0;
    virtual void RewindMenuItems() = 0;

    /// Opens the block's window.
    virtual bool UserMsg0() = 0;

    // The start of an online measurement

    /// A block that answers false is asked again with `explain` set, and then tells the user what is wrong.
    virtual bool RegisterRT(bool explain) = 0;

    /// The same once more, in the analysis edition only.
    virtual bool RegisterAnlyzNodeToRT(bool explain) = 0;

protected:
    KConfigurationRoot() = default;

private:
    KNodeMode mNodeMode = KNodeMode::kNone;
    std::optional<KNodeMode> mModeBeforeParking;
};

/// Has all blocks of the setup register with the real-time side.
void RegisterBlocksToRT();
