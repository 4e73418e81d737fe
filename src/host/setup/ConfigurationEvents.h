#pragma once

#include <string>

class IConfigurationEvents {
public:
    /// The open configuration has given way to an empty one, or to one from a file.
    virtual void OnConfigurationChanged() = 0;

    /// A file's databases, buses and items are all in place.
    virtual void OnConfigurationOpened() = 0;

protected:
    ~IConfigurationEvents() = default;
};

/// Listens while it lives.
class KConfigurationEvents : public IConfigurationEvents {
public:
    KConfigurationEvents(const KConfigurationEvents&) : KConfigurationEvents() {}
    KConfigurationEvents& operator=(const KConfigurationEvents&) = default;

    void OnConfigurationChanged() override {}
    void OnConfigurationOpened() override {}

    static void NotifyAll(void (IConfigurationEvents::*pEvent)());

protected:
    KConfigurationEvents();
    ~KConfigurationEvents();
};

class IKAppChannelConfigurationEventSink {
public:
    /// The number of channels has changed, or what is on them. A sink that can't follow says why in `objection` and
    /// returns false, and the user is told.
    virtual bool OnAppChannelConfigurationChanged(std::string& objection) = 0;

protected:
    ~IKAppChannelConfigurationEventSink() = default;
};

/// Listens while it lives.
class KAppChannelConfigurationEventSink : public IKAppChannelConfigurationEventSink {
public:
    KAppChannelConfigurationEventSink(const KAppChannelConfigurationEventSink&) : KAppChannelConfigurationEventSink() {}
    KAppChannelConfigurationEventSink& operator=(const KAppChannelConfigurationEventSink&) = default;

    static void NotifyAll();

protected:
    KAppChannelConfigurationEventSink();
    virtual ~KAppChannelConfigurationEventSink();

private:
    void Deliver();
};

/// True while a configuration file is being read.
bool IsOpeningConfiguration();

/// Makes IsOpeningConfiguration true while it lives.
class KOpeningConfigurationScope {
public:
    KOpeningConfigurationScope();
    KOpeningConfigurationScope(const KOpeningConfigurationScope&) = delete;
    KOpeningConfigurationScope& operator=(const KOpeningConfigurationScope&) = delete;
    ~KOpeningConfigurationScope();
};
