#pragma once

#include <boost/shared_ptr.hpp>

#include "host/setup/ConfTesterInterfaces.h"
#include "lin/tester/settings/IIUTInitializationSettings.h"
#include "lin/tester/settings/IIUTSettings.h"
#include "lin/tester/settings/ITestModuleSettings.h"
#include "lin/tester/settings/ITesterSettings.h"

namespace SlaveConformanceTester {

class KPersistentTestSpecificationData;

/// All that one tester node's test module is made from. The getters share the parts; those that are not const hand them
/// out for editing and so count as a modification, like the setters. Only the IUT settings can be empty.
class ITestSpecification : public IStorableTestSpecification {
public:
    /// Empty if the record holds values that no specification can have. A slave that has left the database is no such
    /// case: the specification then has no IUT settings.
    static boost::shared_ptr<ITestSpecification> CreateFromPersistentData(
        const boost::shared_ptr<const KPersistentTestSpecificationData>& pData);

    /// The same for the block of layout `version` that comes next in the host's configuration stream.
    static boost::shared_ptr<ITestSpecification> ReadAndCreateFromPersistentData(int version);

    virtual boost::shared_ptr<const IIUTSettings> GetIUTSettings() const = 0;
    virtual boost::shared_ptr<IIUTSettings> GetIUTSettings() = 0;

    /// Converts the tester settings to the type that the slave needs.
    virtual void SetIUTSettings(boost::shared_ptr<IIUTSettings> pNewSettings) = 0;

    virtual boost::shared_ptr<const IIUTInitializationSettings> GetIUTInitializationSettings() const = 0;
    virtual boost::shared_ptr<IIUTInitializationSettings> GetIUTInitializationSettings() = 0;
    virtual void SetIUTInitializationSettings(boost::shared_ptr<IIUTInitializationSettings> pNewSettings) = 0;

    virtual boost::shared_ptr<const ITesterSettings> GetTesterSettings() const = 0;
    virtual boost::shared_ptr<ITesterSettings> GetTesterSettings() = 0;
    virtual void SetTesterSettings(boost::shared_ptr<ITesterSettings> pNewSettings) = 0;

    virtual boost::shared_ptr<const ITestModuleSettings> GetTestModuleSettings() const = 0;
    virtual boost::shared_ptr<ITestModuleSettings> GetTestModuleSettings() = 0;
    virtual void SetTestModuleSettings(boost::shared_ptr<ITestModuleSettings> pNewSettings) = 0;

    /// A copy that shares no part with this one.
    virtual boost::shared_ptr<ITestSpecification> Clone() const = 0;

    virtual boost::shared_ptr<KPersistentTestSpecificationData> CreatePersistentData() const = 0;

    const KBasedFileName& GetTestModuleFileName() const final {
        return GetTestModuleSettings()->GetTestModuleFileName();
    }
};

}  // namespace SlaveConformanceTester
