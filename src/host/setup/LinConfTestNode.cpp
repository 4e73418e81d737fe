#include "host/setup/LinConfTestNode.h"

#include "host/archive/TextArchive.h"
#include "host/base/LINCallbacks.h"

using TQModules::GetLINCallbacks;

namespace {

void NoteFault(std::string text) {
    if (auto* pArchive = dynamic_cast<KReadArchive*>(KArchive::GetInnermost())) {
        pArchive->NoteFault(std::move(text));
    }
}

std::string ReadName() {
    std::string name;
    if (!KPersistency::ReadEntry(name)) {
        NoteFault("the conformance tester has no name");
    }
    return name;
}

std::unique_ptr<KPersistentBase> ReadNode(int version) {
    if (GetLINCallbacks() == nullptr) {
        NoteFault("a conformance tester needs the LIN module");
        return nullptr;
    }
    return std::make_unique<KLinConfTestNode>(KPersistency::KPersistentConstructor{}, version);
}

const KPersistency::KRegisterPersistentClass kRegistration("KLinConfTestNode", &ReadNode, KPersistency::kModulePhase);

}  // namespace

KLinConfTestNode::KLinConfTestNode(std::string name)
    : KProgrammedNode(std::move(name)),
      mManager(GetLINCallbacks()->GetConfTesterManager()),
      mpSpecification(GetLINCallbacks()->CreateTestSpecification()) {
    mManager.RegisterTester(this);
}

KLinConfTestNode::KLinConfTestNode(KPersistentConstructor, int version) : KLinConfTestNode(ReadName()) {
    CheckForNewSP(version, kTestSpecificationVersion);
    if (auto pRestored = GetLINCallbacks()->ReadAndCreateFromPersistentData(version)) {
        mpSpecification = std::move(pRestored);
        ResetModified();
    } else {
        NoteFault("the reset or tester settings of \"" + GetName() + "\" are not valid");
    }
}

KLinConfTestNode::~KLinConfTestNode() {
    mManager.UnregisterTester(this);
}

ISSBus* KLinConfTestNode::GetNetwork() const {
    const auto buses = GetBuses();
    return buses.empty() ? nullptr : buses.front();
}

void KLinConfTestNode::ResetModified() {
    SetDirtyFlag(false);
    GetStorable().ResetModified();
}

KBool KLinConfTestNode::WriteObject() const {
    return WriteEntry(GetName()) && GetStorable().WriteToPersistency();
}
