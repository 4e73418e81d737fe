#pragma once

#include <cstdint>
#include <string>

/// A row of the interactive master's schedule tree. An item copies what it needs of the database, so it may outlive it.
class KLINTreeInterface {
public:
    enum KType : std::uint8_t { kTable, kEntry, kFrameAssoc };

    virtual ~KLINTreeInterface() = default;

    virtual KType GetType() const = 0;
    virtual std::string GetItemText() const = 0;

    /// One line for the status bar.
    virtual std::string GetInfoText() const = 0;

    virtual bool IsExpanded() const = 0;
    virtual void SetExpanded(bool isExpanded) = 0;

    /// The frame's identifier in the host's number base.
    virtual std::string GetIdText() const = 0;

    /// The position among its siblings, by which the real-time side knows it too.
    std::int32_t GetIndex() const { return mIndex; }

protected:
    explicit KLINTreeInterface(std::int32_t index) : mIndex(index) {}
    KLINTreeInterface(const KLINTreeInterface&) = default;
    KLINTreeInterface& operator=(const KLINTreeInterface&) = default;

private:
    std::int32_t mIndex;
};
