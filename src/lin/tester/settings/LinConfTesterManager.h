#pragma once

#include <map>

#include <boost/noncopyable.hpp>

#include "host/setup/ConfTesterInterfaces.h"
#include "host/setup/SimulationSetup.h"

/// Knows the tester nodes of the simulation setup, and which of them are running. Main thread only.
class KLinConfTesterManager final : public ILinConfTesterManager, boost::noncopyable {
public:
    static KLinConfTesterManager& Instance();

    void Reset() override;
    bool RegisterTester(const KLinConfTestNode* pNode) override;
    bool UnregisterTester(const KLinConfTestNode* pNode) override;
    void ChangeTesterReference(const KLinConfTestNode* pOldNode, const KLinConfTestNode* pNewNode) override;
    void OnTesterStart(const KLinConfTestNode* pNode) override;
    void OnTesterStop(const KLinConfTestNode* pNode) override;
    bool IsTesterEnabledOnLINChannel(KChannel channel) const override;
    bool IsTesterStartedOnLINChannel(KChannel channel) const override;
    bool IsXMLSpecNameInUse(const KBasedFileName& fileName) const override;
    ISSBus* GetLINNetworkForNewTester() const override;
    IStorableTestSpecification& AsStorable(SlaveConformanceTester::ITestSpecification& specification) const override;

private:
    struct KTesterEnv {
        bool mIsStarted = false;
    };

    KLinConfTesterManager();
    ~KLinConfTesterManager() = default;

    static ISSCollection<ISSBus> GetLINNetworksInSimSetup();

    /// Null for a node that is not registered.
    KTesterEnv* GetTesterEnvironment(const KLinConfTestNode* pNode);

    /// No key is null.
    std::map<const KLinConfTestNode*, KTesterEnv> mTesters;
};
