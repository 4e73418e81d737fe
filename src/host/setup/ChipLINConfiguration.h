#pragma once

#include <map>

#include "host/base/LinTypes.h"
#include "host/base/ListenerList.h"
#include "host/base/Types.h"

/// Hears of a change before every KChipLINCfgChangesSink, so that those find its answers up to date.
class KChipLINCfgChangesSinkPrior {
public:
    virtual void OnChipLINCfgChange() = 0;

protected:
    ~KChipLINCfgChangesSinkPrior() = default;
};

class KChipLINCfgChangesSink {
public:
    virtual void OnChipLINCfgChange() = 0;

protected:
    ~KChipLINCfgChangesSink() = default;
};

/// What the user has set for the hardware of one LIN channel.
struct KChipLINSettings {
    /// Whether these settings hold even if the channel has a database.
    bool mHandlesChannel = false;

    TarnLib::LINBaseProtocolVersion mProtocolVersion = TarnLib::LINBaseProtocolVersion::k2_2;
    KLinProtocolType mProtocolType = KLinProtocolType::kStandard;
    float mBaudrate = 19200.0F;  ///< In bit/s.
    bool mIsMasterMode = false;

    /// A switch that only the real-time layer interprets.
    bool mChipFlag = false;

    bool operator==(const KChipLINSettings&) const = default;
};

/// The hardware settings of all LIN channels. A module gets at it through IControlCallbacks.
class KChipLINConfiguration {
public:
    static KChipLINConfiguration& Instance();

    /// The defaults for a channel that has never been set.
    KChipLINSettings GetSettings(KChannel channel) const;

    /// Tells the sinks.
    void SetSettings(KChannel channel, const KChipLINSettings& settings);

    /// A host without LIN hardware support offers its modules no chip configuration.
    bool IsAvailable() const { return mIsAvailable; }
    void SetAvailable(bool isAvailable) { mIsAvailable = isAvailable; }

    void Register(KChipLINCfgChangesSinkPrior& sink) { mPriorSinks.Add(&sink); }
    void Unregister(KChipLINCfgChangesSinkPrior& sink) { mPriorSinks.Remove(&sink); }
    void Register(KChipLINCfgChangesSink& sink) { mSinks.Add(&sink); }
    void Unregister(KChipLINCfgChangesSink& sink) { mSinks.Remove(&sink); }

private:
    KChipLINConfiguration() = default;

    bool mIsAvailable = true;
    std::map<KChannel, KChipLINSettings> mSettings;
    KListenerList<KChipLINCfgChangesSinkPrior> mPriorSinks;
    KListenerList<KChipLINCfgChangesSink> mSinks;
};
