#pragma once

#include <cstdint>
#include <iosfwd>

#include "host/archive/PersistentBase.h"

/// The form of the block's box. A file may hold any number; all but 0 mean the large one.
enum class KLINInteractiveSchedulerGrmn : std::uint32_t { kSmallBox = 0, kLargeBox = 1 };

class KLINInteractiveSchedulerData final : public KPersistentBase {
public:
    KLINInteractiveSchedulerGrmn GetGrmn() const { return mGrmn; }
    void SetGrmn(KLINInteractiveSchedulerGrmn grmn) { mGrmn = grmn; }

    KBool WriteObject() const override;
    void ReadFields(int version);

    /// The data has never had a text form: this reads nothing and reports the attempt.
    friend std::istream& operator>>(std::istream& stream, KLINInteractiveSchedulerData& data);

private:
    KLINInteractiveSchedulerGrmn mGrmn = KLINInteractiveSchedulerGrmn::kSmallBox;
};
