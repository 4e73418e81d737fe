#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "host/archive/PersistentBase.h"
#include "host/setup/ConfTesterInterfaces.h"
#include "host/setup/ProgrammedNode.h"

/// A slave conformance tester on one LIN network. It is known to the LIN module's tester manager for as long as it
/// lives, so that module has to be attached.
class KLinConfTestNode final : public KProgrammedNode, public KPersistentBase {
public:
    /// With a new specification, which has no slave yet.
    explicit KLinConfTestNode(std::string name = "LIN Slave Conformance Tester");

    /// A specification that can't be restored is a fault of the archive.
    KLinConfTestNode(KPersistentConstructor, int version);

    ~KLinConfTestNode() override;

    /// Never empty.
    const boost::shared_ptr<SlaveConformanceTester::ITestSpecification>& GetTestSpecification() const {
        return mpSpecification;
    }

    const KBasedFileName& GetTestModuleFileName() const { return GetStorable().GetTestModuleFileName(); }

    /// Null while the node is on none.
    ISSBus* GetNetwork() const;

    /// Since it was read or last saved.
    bool IsModified() const { return GetDirtyFlag() || GetStorable().IsModified(); }

    int GetSerializationVersion() const override { return kTestSpecificationVersion; }
    KBool WriteObject() const override;
    void OnSaved() override { ResetModified(); }

private:
    void ResetModified();
    IStorableTestSpecification& GetStorable() const { return mManager.AsStorable(*mpSpecification); }

    ILinConfTesterManager& mManager;
    boost::shared_ptr<SlaveConformanceTester::ITestSpecification> mpSpecification;
};
