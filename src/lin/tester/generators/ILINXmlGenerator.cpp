#include "lin/tester/generators/ILINXmlGenerator.h"

#include <boost/make_shared.hpp>

#include "host/base/BackgroundTasks.h"
#include "host/base/Check.h"
#include "lin/base/Initialization.h"
#include "lin/tester/generators/LinConfTesterXMLGenISO17987.h"
#include "lin/tester/generators/LinConfTesterXMLGenJ2602.h"
#include "lin/tester/generators/LinConfTesterXMLGenLIN13.h"
#include "lin/tester/generators/LinConfTesterXMLGenLIN20.h"
#include "lin/tester/generators/LinConfTesterXMLGenLIN21.h"

namespace SlaveConformanceTester {

bool ILINXmlGenerator::GenerateXMLControlFile(const boost::shared_ptr<ITestSpecification>& pTestSpecification) {
    TQAssertInitializedLinDll();
    if (pTestSpecification == nullptr) {
        return false;
    }
    const KTestGenerationCheckResult result = PerformPreGenerationChecks(pTestSpecification);
    if (result != KTestGenerationCheckResult::kGenerationCheckOk) {
        OutputPreGenerationCheckErrorToWriteWindow(pTestSpecification->GetTestModuleSettings()->GetMessagePrefix(),
                                                   result);
        return false;
    }
    const BGTasks::KSuspension suspension;
    const auto pGenerator = CreateXMLFileGenerator(pTestSpecification);
    return HOST_CHECK(pGenerator != nullptr) && pGenerator->Generate();
}

boost::shared_ptr<ILINXmlGenerator> ILINXmlGenerator::CreateXMLFileGenerator(
    const boost::shared_ptr<ITestSpecification>& pTestSpecification) {
    TQAssertInitializedLinDll();
    if (!HOST_CHECK(pTestSpecification != nullptr)) {
        return {};
    }
    ITestSpecification& specification = *pTestSpecification;
    const IIUTSettings* pIUTSettings = specification.GetIUTSettings().get();
    if (!HOST_CHECK(pIUTSettings != nullptr)) {
        return {};
    }
    if (const auto* pSlave = dynamic_cast<const ILin21AndHigherIUTSettings*>(pIUTSettings)) {
        if (pSlave->UsesISO17987TestSpecification()) {
            return boost::make_shared<KLinConfTesterXMLGenISO17987>(specification, *pSlave);
        }
        return boost::make_shared<KLinConfTesterXMLGenLIN21>(specification, *pSlave);
    }
    if (const auto* pSlave = dynamic_cast<const ILin20IUTSettings*>(pIUTSettings)) {
        return boost::make_shared<KLinConfTesterXMLGenLIN20>(specification, *pSlave);
    }
    if (const auto* pSlave = dynamic_cast<const IJ2602IUTSettings*>(pIUTSettings)) {
        return boost::make_shared<KLinConfTesterXMLGenJ2602>(specification, *pSlave);
    }
    if (const auto* pSlave = dynamic_cast<const ILin13IUTSettings*>(pIUTSettings)) {
        return boost::make_shared<KLinConfTesterXMLGenLIN13>(specification, *pSlave);
    }
    HOST_REPORT("false");
    return {};
}

}  // namespace SlaveConformanceTester
