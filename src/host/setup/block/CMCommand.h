#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/base/Types.h"

struct KCMCommandFlags {
    bool mIsEnabled = true;
    bool mIsChecked = false;
    bool mIsEmphasized = false;
    bool mIsSeparator = false;
    bool mIsDefault = false;  ///< A double click on the block runs it.
};

/// An entry of a block's context menu.
class ICMCommand {
public:
    virtual const std::string& GetText() const = 0;
    virtual const KCMCommandFlags& GetFlags() const = 0;

    /// E_UNEXPECTED if the command can't run. The handler's own result is not passed on.
    virtual HRESULT Execute() const = 0;

protected:
    ~ICMCommand() = default;
};

using KCMCommandList = std::vector<const ICMCommand*>;

/// A command that calls a member function of a T.
template <typename T>
class KCMCommandImpl final : public ICMCommand {
public:
    using KHandler = HRESULT (T::*)();

    explicit KCMCommandImpl(std::string text) : mText(std::move(text)) {}

    const ICMCommand* Setup(KCMCommandFlags flags, T* pOwner, KHandler pHandler) {
        mFlags = flags;
        mpOwner = pOwner;
        mpHandler = pHandler;
        return this;
    }

    const std::string& GetText() const override { return mText; }
    const KCMCommandFlags& GetFlags() const override { return mFlags; }

    HRESULT Execute() const override {
        if (!mFlags.mIsEnabled || mpOwner == nullptr || mpHandler == nullptr) {
            return E_UNEXPECTED;
        }
        (mpOwner->*mpHandler)();
        return S_OK;
    }

private:
    std::string mText;
    KCMCommandFlags mFlags;
    T* mpOwner = nullptr;
    KHandler mpHandler = nullptr;
};
