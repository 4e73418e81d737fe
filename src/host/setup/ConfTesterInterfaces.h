#pragma once

#include "host/base/BasedFileName.h"
#include "host/base/Types.h"

// What the host's tester nodes ask of the LIN module.

class ISSBus;
class KLinConfTestNode;

namespace SlaveConformanceTester {
class ITestSpecification;
}

/// The layout in which a test specification is written. All earlier ones can be read.
inline constexpr int kTestSpecificationVersion = 12;

/// The side of a test specification that the host works with; the rest is the module's own.
class IStorableTestSpecification {
public:
    virtual ~IStorableTestSpecification() = default;

    /// Also true when the node capability file or the services file has changed on disk.
    virtual bool IsModified() const = 0;
    virtual void ResetModified() = 0;

    /// Writes the newest layout to the configuration stream.
    virtual bool WriteToPersistency() const = 0;

    virtual const KBasedFileName& GetTestModuleFileName() const = 0;
};

/// The register of all tester nodes. It only borrows them.
class ILinConfTesterManager {
public:
    /// Takes all testers for stopped.
    virtual void Reset() = 0;

    /// False only for null: doing either twice does no harm.
    virtual bool RegisterTester(const KLinConfTestNode* pNode) = 0;
    virtual bool UnregisterTester(const KLinConfTestNode* pNode) = 0;

    /// The new node takes the place of the old one, and counts as stopped.
    virtual void ChangeTesterReference(const KLinConfTestNode* pOldNode, const KLinConfTestNode* pNewNode) = 0;

    virtual void OnTesterStart(const KLinConfTestNode* pNode) = 0;
    virtual void OnTesterStop(const KLinConfTestNode* pNode) = 0;

    /// Both the tester and its network have to be enabled.
    virtual bool IsTesterEnabledOnLINChannel(KChannel channel) const = 0;
    virtual bool IsTesterStartedOnLINChannel(KChannel channel) const = 0;

    /// Whether a tester writes its test module to this file.
    virtual bool IsXMLSpecNameInUse(const KBasedFileName& fileName) const = 0;

    /// The first LIN network without a tester, else the first one; null if the setup has none.
    virtual ISSBus* GetLINNetworkForNewTester() const = 0;

    /// The host holds specifications without knowing their class, so the module has to do this cast.
    virtual IStorableTestSpecification& AsStorable(SlaveConformanceTester::ITestSpecification& specification) const = 0;

protected:
    ~ILinConfTesterManager() = default;
};
