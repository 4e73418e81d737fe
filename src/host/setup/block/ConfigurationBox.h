#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "host/base/Types.h"
#include "host/setup/ConfigurationEvents.h"
#include "host/windows/FrameWindow.h"

/// Where the releases before the boxes kept a window.
struct KWindowPlacement {
    std::uint32_t mFlags = 0;
    std::uint32_t mShowCommand = 1;  ///< 0 for a hidden window.
    KPoint mMinPosition{-1, -1};
    KPoint mMaxPosition{-1, -1};
    KRect mNormalPosition{};
};

enum class KWindowType : int { kStandard = 0, kFloating = 3 };

/// Makes what a box shows.
class IGUIControlFactory {
public:
    virtual HRESULT CreateControl(KWindow& parent) = 0;
    virtual void DestroyControl() = 0;

protected:
    ~IGUIControlFactory() = default;
};

/// The block behind a box.
class IConfigurationBoxClient {
public:
    virtual int GetBoxID() const = 0;
    virtual int GetIcon() const = 0;
    virtual std::string GetWindowTitle() const = 0;
    virtual IGUIControlFactory& GetControlFactory() = 0;
    virtual void ShowHelpForBlock(std::optional<KHelpId> context) const = 0;

    virtual bool IsWindowEnabled() const = 0;
    virtual bool IsWindowTypeEnabled(KWindowType type) const = 0;
    virtual KWindowType GetLegacyWindowType(KWindowType type) const = 0;

    // These hold for a box that has not been stored or opened yet.
    virtual std::optional<KWindowPlacement> GetInitialPlacement() const = 0;
    virtual bool GetInitialState() const = 0;
    virtual KWindowType GetInitialWindowType() const = 0;

protected:
    ~IConfigurationBoxClient() = default;
};

/// The outer window of a block. It remembers its place, and comes back with a configuration that was saved while it
/// was open. The client has to Close it before it goes.
class KConfigurationBox final : public KBoxWindow, private KConfigurationEvents {
public:
    explicit KConfigurationBox(IConfigurationBoxClient& client) : mClient(client) {}

    /// Brings an open one to the foreground. Fails while the client's window is disabled, or without a display.
    HRESULT Open();
    void Close();

    /// Only a box that the box manager knows can be open.
    void SetManaged(bool isManaged);

    /// Asked when the user closes the box; false keeps it open. While it is asked, the box counts as closed, so that a
    /// configuration saved then stores it as the user leaves it.
    void SetCloseQuery(std::function<bool()> query) { mCloseQuery = std::move(query); }

    /// It is kept while the box is closed.
    void SetTitle(std::string title);
    const std::string& GetTitle() const { return mTitle; }

    /// As an object of the configuration stream.
    HRESULT Write() const;
    HRESULT Read();

private:
    void OnClose() override;
    bool OnHelpInfo() override;
    void OnConfigurationOpened() override;

    bool IsOpen() const { return mIsOpen.value_or(mClient.GetInitialState()); }

    /// Empty if it has none yet.
    KRect GetPlace() const;

    IConfigurationBoxClient& mClient;
    std::string mTitle;
    bool mIsManaged = true;
    std::optional<bool> mIsOpen;
    KRect mPlace{};
    std::function<bool()> mCloseQuery;
};
