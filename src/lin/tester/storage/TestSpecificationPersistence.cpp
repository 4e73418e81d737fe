/*
 * Turns a test specification into its persistent data and back, with a null pointer as the answer
 * when the data is missing or can't be filled in.
 */
#include <boost/make_shared.hpp>

#include "host/base/Check.h"
#include "lin/base/Initialization.h"
#include "lin/tester/settings/TestSpecification.h"
#include "lin/tester/storage/PersistentTestSpecificationData.h"

namespace SlaveConformanceTester {

boost::shared_ptr<ITestSpecification> ITestSpecification::CreateFromPersistentData(
    const boost::shared_ptr<const KPersistentTestSpecificationData>& pData) {
    TQAssertInitializedLinDll();
    if (!HOST_CHECK(pData != nullptr)) {
        return {};
    }
    const boost::shared_ptr<ITestSpecification> pSpecification = boost::make_shared<KTestSpecification>();
    // A specification whose filling failed is dropped here, so the caller never sees it half
    // filled.
    return pData->FillValuesInto(pSpecification) ? pSpecification : nullptr;
}

boost::shared_ptr<ITestSpecification> ITestSpecification::ReadAndCreateFromPersistentData(int version) {
    TQAssertInitializedLinDll();
    // If reading gives null, the check in CreateFromPersistentData reports it and null is
    // returned.
    return CreateFromPersistentData(KPersistentTestSpecificationData::ReadFromPersistency(version));
}

boost::shared_ptr<KPersistentTestSpecificationData> KTestSpecification::CreatePersistentData() const {
    // Needs a specification that a shared pointer already owns, because of shared_from_this.
    return KPersistentTestSpecificationData::CreateFromTestSpecification(shared_from_this());
}

bool KTestSpecification::WriteToPersistency() const {
    return CreatePersistentData()->WriteToPersistency();
}

}  // namespace SlaveConformanceTester
