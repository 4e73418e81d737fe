#pragma once

#include <deque>
#include <map>
#include <string>

#include "host/base/Singletons.h"
#include "host/database/VellumEventMgr.h"
#include "host/setup/LinChannelInterfaces.h"

/// Ahead of the listeners that resolve frames anew after a database change.
inline constexpr int kDbAbstractionNotification = 30;

/// The sub-identifiers of dynamic frames, cached for each network.
class KLinDbAbstraction final : public KILinDbAbstraction,
                                public KSingletonBase<KLinDbAbstraction>,
                                public KVellumChangedSinkHelper<kDbAbstractionNotification> {
public:
    const TarnLib::ILINFrame* GetLINDynamicFrame(std::uint8_t id, std::uint8_t nad, std::uint16_t messageId,
                                                 std::uint16_t supplierId, const TarnLib::ILINBus* pBus) const override;
    const std::vector<KLinSubIdentifier>* GetDynamicFrameSubIdentifiers(const TarnLib::ILINFrame* pFrame) override;
    const KLinSubIdentifier* GetStdDynamicFrameSubIdentifier(const TarnLib::ILINFrame* pFrame) override;

    void OnVellumChanged() override;

private:
    friend KSingletonBase<KLinDbAbstraction>;

    struct KLinAbstractDb {
        const TarnLib::ILINBus* mpNetwork;
        std::map<std::string, std::vector<KLinSubIdentifier>> mSubIdentifiers;  ///< By frame name; no list is empty.
    };

    KLinDbAbstraction();

    const KLinAbstractDb& ProvideDbData(const TarnLib::ILINBus& bus);
    const KLinAbstractDb* FindExistingEntry(const TarnLib::ILINBus& bus) const;
    static KLinAbstractDb ReadLinDb(const TarnLib::ILINBus& bus);
    void DeleteAllLocalEntries() { mCache.clear(); }

    std::deque<KLinAbstractDb> mCache;  ///< Callers point into the entries, so they must not move.
};
