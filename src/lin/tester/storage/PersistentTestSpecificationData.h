#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "lin/tester/settings/ITestSpecification.h"
#include "lin/tester/storage/StoredTestValues.h"

namespace SlaveConformanceTester {

/// A test specification on its way to or from the configuration file. It holds values only, and no settings object.
class KPersistentTestSpecificationData {
public:
    KPersistentTestSpecificationData();
    virtual ~KPersistentTestSpecificationData() = default;

    /// Leaves the specification unmodified. Never empty.
    static boost::shared_ptr<KPersistentTestSpecificationData> CreateFromTestSpecification(
        const boost::shared_ptr<const ITestSpecification>& pTestSpecification);

    /// False if the record holds values that the reset or tester settings can't have. A slave that is no longer found
    /// is no failure: the IUT settings are left as they are.
    bool FillValuesInto(const boost::shared_ptr<ITestSpecification>& pTestSpecification) const;

    /// Reads on to the end of the current object of the host's configuration stream. Never empty: what can't be read
    /// keeps its default.
    static boost::shared_ptr<KPersistentTestSpecificationData> ReadFromPersistency(int version);

    /// Stops at the first line that is too long or that the host refuses.
    virtual bool WriteToPersistency() const;

    /// Written for people who read the file; on reading only the channel counts.
    std::string GetPersistentSimulationSetupBusName() const;

    /// Layouts before 6 don't know the RM6400: to their readers it is no reset.
    KIUTResetType GetResetTypeForOldPersistence() const;

private:
    KStoredTestValues mValues;
};

}  // namespace SlaveConformanceTester
