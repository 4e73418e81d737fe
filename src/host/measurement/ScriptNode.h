#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "host/measurement/AnlyzEventData.h"
#include "host/measurement/EventRecord.h"

class KGeneralEvent;

/// The node in which a script runs on an analysis thread. While a handler runs, the event that called it is the
/// current event. What the script outputs goes to the receiver, with the display attributes that are set meanwhile.
class KScriptNode {
public:
    /// Gets the record to send and the trace attributes that go with it, if any.
    using KReceiver = std::function<void(const KIGeneralEvent& record, const KAnlyzEventData* pAttributes)>;

    /// The calling thread's node; null where no script runs.
    static KScriptNode* GetCurrent();

    /// Makes the node the calling thread's while it lives.
    class KThreadScope {
    public:
        explicit KThreadScope(KScriptNode& node);
        KThreadScope(const KThreadScope&) = delete;
        KThreadScope& operator=(const KThreadScope&) = delete;
        ~KThreadScope();

    private:
        KScriptNode* mpPrevious;
    };

    /// Borrows the event while its handler runs; null in between.
    void SetCurrentEvent(KGeneralEvent* pEvent) {
        mpCurrentEvent = pEvent;
        mCurrentEventAttributes.reset();
    }
    bool IsCurrentEvent(const void* pRecord) const;
    /// The attributes of the current event's trace line; null without a current event.
    KAnlyzEventData* GetCurrentEventAttributes();

    bool HasReceiver() const { return static_cast<bool>(mReceiver); }
    void SetReceiver(KReceiver receiver) { mReceiver = std::move(receiver); }
    /// Hands the record to the receiver, with the output attributes.
    void Output(const KIGeneralEvent& record) const;

    void SetOutputAttributes(const KAnlyzEventData* pAttributes) { mpOutputAttributes = pAttributes; }
    const KAnlyzEventData* GetOutputAttributes() const { return mpOutputAttributes; }

    /// The attributes that a script has set for one of its message variables, by address.
    std::map<const void*, KAnlyzEventData>& GetAttributeTable() { return mAttributeTable; }

    /// False where the node sits before the analysis and so must leave its data alone.
    bool MayChangeAnlyzData() const { return mMayChangeAnlyzData; }
    void SetMayChangeAnlyzData(bool mayChange) { mMayChangeAnlyzData = mayChange; }

private:
    KGeneralEvent* mpCurrentEvent = nullptr;
    std::optional<KAnlyzEventData> mCurrentEventAttributes;
    KReceiver mReceiver;
    const KAnlyzEventData* mpOutputAttributes = nullptr;
    std::map<const void*, KAnlyzEventData> mAttributeTable;
    bool mMayChangeAnlyzData = true;
};

/// The script's write(): a line on the script page.
void fnWrite(std::string_view text);

/// Tells the user that a script may not change what the analysis has attached to an event here.
void WriteAnlyzDataChangeDeniedWarning();
