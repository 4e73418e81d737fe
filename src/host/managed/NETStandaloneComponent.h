#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/archive/PersistentBase.h"
#include "host/base/Path.h"

/// The frame that a component's window would stand in.
class KBoxRoot {
public:
    const std::string& GetTitle() const { return mTitle; }
    void SetTitle(std::string title) { mTitle = std::move(title); }

private:
    std::string mTitle;
};

/// Tells the live components apart; it is not stored.
enum class KNETComponentId : std::uint32_t {};

/// A window and its logic from a managed assembly. This host runs no managed code, so a component is only the place
/// that one holds in a configuration: it remembers its assembly, and has no window.
class KNETStandaloneComponent final : public KPersistentBase {
public:
    explicit KNETStandaloneComponent(std::string assemblyName) : mAssemblyName(std::move(assemblyName)) {}
    KNETStandaloneComponent(KPersistentConstructor, int version);
    KNETStandaloneComponent(const KNETStandaloneComponent&) = delete;
    KNETStandaloneComponent& operator=(const KNETStandaloneComponent&) = delete;
    ~KNETStandaloneComponent() override;

    KNETComponentId GetId() const { return mId; }
    const std::string& GetAssemblyName() const { return mAssemblyName; }
    KBoxRoot& GetBox() { return mBox; }
    const KBoxRoot& GetBox() const { return mBox; }

    /// From here on it can take part in a measurement.
    void InitializeComponent() const;

    /// The user wants to see the window.
    bool UserMsg0() const;

    KBool WriteObject() const override { return WriteEntry(mAssemblyName); }

private:
    static KNETComponentId AllocateId();

    KNETComponentId mId = AllocateId();
    std::string mAssemblyName;
    KBoxRoot mBox;
};

/// Null if the assembly can't be loaded.
std::unique_ptr<KNETStandaloneComponent> NETLoadStandaloneComponent(const NPathUtils::KPath& assembly);

using KNETComponentLoader = std::function<std::unique_ptr<KNETStandaloneComponent>(const NPathUtils::KPath& assembly)>;

/// Puts another loader in place of the host's own, which doesn't open the assembly; an empty one brings that back.
void SetNETComponentLoader(KNETComponentLoader loader);
