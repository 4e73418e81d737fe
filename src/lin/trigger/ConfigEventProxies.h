/*
 * Declares the adapters between the managed event interfaces and two kinds of configured LIN
 * events, responses on the one hand and status or error events on the other. The common base keeps
 * the event as a general shared pointer, and each proxy adds a typed pointer to the same object,
 * so that it can call the event's own members without a cast. Getters read the event directly,
 * whereas setters pass through ChangeEvent. No method exchanges the event, so a proxy built
 * without one stays without one.
 */
#pragma once

#include <memory>
#include <string>

#include "host/managed/ConfigEventInterfaces.h"
#include "lin/trigger/ConfigLINEventWithoutID.h"
#include "lin/trigger/ConfigLinResponseEvent.h"
#include "lin/trigger/SynchronizedChange.h"

namespace HalvNet {

/// What both proxies do alike. A proxy whose text didn't give an event of its class holds none, and answers with
/// neutral values.
class KConfigEventHelper : public IConfigEvent {
public:
    std::string GetPersistedString() const override;
    std::int32_t GetBusType() const override;
    std::string GetDatabaseName() const override;
    // Hands out the event itself and not a copy. The receiver shares ownership, so the event can
    // outlive the proxy, and later changes through the proxy show in it.
    std::shared_ptr<KConfigEvent> GetSharedConfigEvent() const override { return mpConfigEvent; }

protected:
    // The proxies pass a pointer that is already cast to their own class, or null if the event
    // didn't fit.
    explicit KConfigEventHelper(std::shared_ptr<KConfigEvent> pEvent) : mpConfigEvent(std::move(pEvent)) {}

    /// Null only where the proxy holds no event.
    const KConfigEvent* GetConfigEvent() const { return mpConfigEvent.get(); }
    bool HasMetaTypes(std::initializer_list<KConfigEventMetaType> types) const;

    /// The one way in which a proxy changes its event. Checkers share the event with judges on other threads, which
    /// see it either before or after the change (MakeSynchronizedChange). Where the proxy holds no event, nothing
    /// happens and nothing waits.
    template <typename Event, typename Change>
    static void ChangeEvent(const std::shared_ptr<Event>& pEvent, Change change) {
        if (pEvent != nullptr) {
            MakeSynchronizedChange([&] { change(*pEvent); });
        }
    }

    /// The object form where the file has one, and else the text form through the factories. Null if the text
    /// gives no configured event.
    static std::shared_ptr<KConfigEvent> ReadPersisted(const std::string& text);

private:
    // Private, so that a derived proxy can't exchange it and let it drift away from its typed
    // pointer.
    std::shared_ptr<KConfigEvent> mpConfigEvent;
};

namespace LINCallbacks {

// Most accessors of the response hand a member of the event to Read or Write. The event uses one
// name for both directions, such as CSError, and the signature that Read or Write expects picks
// the overload: no argument to get, one argument to set.
class KConfigLINResponseEventProxy final : public KConfigEventHelper, public IConfigLINResponseEvent {
public:
    explicit KConfigLINResponseEventProxy(const std::string& persisted);
    /// Also matches the frame inside the responses of event-triggered frames.
    KConfigLINResponseEventProxy(std::uint32_t id, std::uint32_t channel);

    // The configured event
    std::string GetPersistedString() const override { return KConfigEventHelper::GetPersistedString(); }
    bool IsBoundToDatabase() const override;
    bool HasDatabaseMetaTypes() const override;
    std::string GetName() const override;
    std::int32_t GetFrameId() const override;

    // The frame
    KChannel GetChannel() const override;
    void SetChannel(KChannel channel) override;
    std::uint32_t GetDirFlags() const override;
    void SetDir(std::uint32_t dirFlags) override;
    std::uint32_t GetId() const override;
    void SetId(std::uint32_t id) override;

    // The response
    bool GetCSError() const override { return Read(&KConfigLinResponseEvent::CSError); }
    void SetCSError(bool isSet) override { Write(&KConfigLinResponseEvent::CSError, isSet); }
    bool GetIllegalResponse() const override { return Read(&KConfigLinResponseEvent::IllegalResponse); }
    void SetIllegalResponse(bool isSet) override { Write(&KConfigLinResponseEvent::IllegalResponse, isSet); }
    bool GetNoResponse() const override { return Read(&KConfigLinResponseEvent::NoResponse); }
    void SetNoResponse(bool isSet) override { Write(&KConfigLinResponseEvent::NoResponse, isSet); }
    bool GetValidFrame() const override { return Read(&KConfigLinResponseEvent::ValidFrame); }
    void SetValidFrame(bool isSet) override { Write(&KConfigLinResponseEvent::ValidFrame, isSet); }
    bool GetConsiderInitialNAD() const override { return Read(&KConfigLinResponseEvent::ConsiderInitialNAD); }
    void SetConsiderInitialNAD(bool isSet) override { Write(&KConfigLinResponseEvent::ConsiderInitialNAD, isSet); }
    std::uint8_t GetInitalNAD() const override { return Read(&KConfigLinResponseEvent::InitalNAD); }
    void SetInitalNAD(std::uint8_t nad) override { Write(&KConfigLinResponseEvent::InitalNAD, nad); }
    bool GetConsiderConfiguredNAD() const override { return Read(&KConfigLinResponseEvent::ConsiderConfiguredNAD); }
    void SetConsiderConfiguredNAD(bool isSet) override {
        Write(&KConfigLinResponseEvent::ConsiderConfiguredNAD, isSet);
    }
    std::uint8_t GetConfiguredNAD() const override { return Read(&KConfigLinResponseEvent::ConfiguredNAD); }
    void SetConfiguredNAD(std::uint8_t nad) override { Write(&KConfigLinResponseEvent::ConfiguredNAD, nad); }
    bool GetConsiderResponseContent() const override { return Read(&KConfigLinResponseEvent::ConsiderResponseContent); }
    void SetConsiderResponseContent(bool isSet) override {
        Write(&KConfigLinResponseEvent::ConsiderResponseContent, isSet);
    }
    std::uint32_t GetStartComparePosition() const override {
        return Read(&KConfigLinResponseEvent::StartComparePosition);
    }
    void SetStartComparePosition(std::uint32_t position) override {
        Write(&KConfigLinResponseEvent::StartComparePosition, position);
    }
    std::uint32_t GetSupplierID() const override { return Read(&KConfigLinResponseEvent::SupplierID); }
    void SetSupplierID(std::uint32_t id) override { Write(&KConfigLinResponseEvent::SupplierID, id); }
    std::uint32_t GetFunctionID() const override { return Read(&KConfigLinResponseEvent::FunctionID); }
    void SetFunctionID(std::uint32_t id) override { Write(&KConfigLinResponseEvent::FunctionID, id); }
    // Written out instead of going through Read, because it returns a reference. Without an event,
    // Read would have nothing but a temporary to refer to.
    const std::vector<std::uint8_t>& GetComparedContentList() const override;
    void SetComparedContentList(const std::vector<std::uint8_t>& content) override;

private:
    // The public constructors end here. An event of another class counts as none.
    KConfigLINResponseEventProxy(std::shared_ptr<KConfigEvent> pEvent);

    // Without an event the answer is Value{}: false for a flag, 0 for a number.
    template <typename Value>
    Value Read(Value (KConfigLinResponseEvent::*pGetter)() const) const {
        // The outer parentheses are needed, since a call binds more tightly than .* does. The
        // leading * is applied to the shared pointer first.
        return mpResponseEvent != nullptr ? (*mpResponseEvent.*pGetter)() : Value{};
    }
    // Value is deduced from the setter and from the argument, and the two have to agree exactly.
    // SetInitalNAD passes a std::uint8_t, so the event's setter must take a std::uint8_t by value;
    // anything else doesn't compile.
    template <typename Value>
    void Write(void (KConfigLinResponseEvent::*pSetter)(Value), Value value) {
        ChangeEvent(mpResponseEvent, [&](KConfigLinResponseEvent& event) { (event.*pSetter)(value); });
    }

    // The same object as the helper's mpConfigEvent, or null together with it.
    std::shared_ptr<KConfigLinResponseEvent> mpResponseEvent;
};

// The kind is settled on construction. Of the event's properties, only the channel can be changed
// through this proxy.
class KLINConfigStatusAndErrorEventProxy final : public KConfigEventHelper, public IConfigLINStatusAndErrorEvent {
public:
    explicit KLINConfigStatusAndErrorEventProxy(const std::string& persisted);
    KLINConfigStatusAndErrorEventProxy(KKind kind, std::uint32_t channel);

    // The call names the helper's class, because an unqualified one would end up in this override
    // again and never return.
    std::string GetPersistedString() const override { return KConfigEventHelper::GetPersistedString(); }
    bool IsBoundToDatabase() const override;
    bool HasDatabaseMetaTypes() const override;
    std::string GetName() const override;
    // The events served here carry no frame identifier, so this is 0 with and without an event.
    std::int32_t GetFrameId() const override { return 0; }

    KChannel GetChannel() const override;
    void SetChannel(KChannel channel) override;
    KKind GetKind() const override;

private:
    // As in the response proxy, the public constructors end here, and a null pointer is allowed.
    explicit KLINConfigStatusAndErrorEventProxy(std::shared_ptr<KConfigEvent> pEvent);

    std::shared_ptr<KConfigLINEventWithoutID> mpStatusEvent;
};

}  // namespace LINCallbacks
}  // namespace HalvNet
