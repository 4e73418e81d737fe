/*
 * Turns a bare record into an event object: the list of event classes becomes a compile-time table
 * of record types and creators, which CreateLinEvent searches by the record's type.
 */
#include "lin/event/LinEvents.h"

namespace {

struct KEventClass {
    KEventType mType;
    std::unique_ptr<KLinEvent> (*mpCreate)(KIGeneralEvent&, KAnlyzEventData*);
};

template <typename Class>
struct KDescribe {
    static constexpr KEventClass Get() {
        // The lambda captures nothing, which is what lets it convert to the plain function
        // pointer.
        return {Class::kType, [](KIGeneralEvent& record, KAnlyzEventData* pAnlyzData) -> std::unique_ptr<KLinEvent> {
                    return std::make_unique<typename Class::KEvent>(&record, pAnlyzData);
                }};
    }
};

constexpr auto kEventClasses = DescribeLinEventClasses<KDescribe>();

}  // namespace

std::unique_ptr<KLinEvent> CreateLinEvent(KIGeneralEvent& record, KAnlyzEventData* pAnlyzData) {
    const auto found = std::ranges::find(kEventClasses, record.mType, &KEventClass::mType);
    return found != kEventClasses.end() ? found->mpCreate(record, pAnlyzData) : nullptr;
}
