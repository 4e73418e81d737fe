#pragma once

#include <array>
#include <cstdint>

#include "host/base/LinTypes.h"
#include "lin/base/Channel.h"

struct KILinChecksumInfo;
struct KILinCSModelUpdate;

/// The checksum model of each signal frame, as far as the measurement has revealed it. Each analysis thread has a
/// table of its own.
class KLinChecksumModelManager {
public:
    /// The calling thread's table.
    static KLinChecksumModelManager& GetInstance();

    KLinChecksumModelManager();

    /// Unknown for the identifiers above 59, which have no entry.
    KLinChecksumModel GetChecksumModel(KChannel channel, std::uint8_t id) const;

    /// The first known model wins: false if the entry has one already, or if there is no such entry.
    bool SetChecksumModel(KChannel channel, std::uint8_t id, KLinChecksumModel model);
    bool SetChecksumModel(const KILinChecksumInfo* pInfo);

    /// The hardware's word is final: these updates replace what the entries hold.
    void SetChecksumModel(const KILinCSModelUpdate* pUpdate);

    void Reset();

private:
    KLinChecksumModel* FindEntry(KChannel channel, std::uint8_t id);

    KChannelTable<std::array<KLinChecksumModel, kLinMaxSignalFrameId + 1>> mModels;
};
