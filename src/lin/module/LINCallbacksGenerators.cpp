#include "lin/module/LINCallbacks.h"
#include "lin/tester/generators/ILINXmlGenerator.h"

using namespace SlaveConformanceTester;

bool KLINCallbacks::GenerateXMLControlFile(boost::shared_ptr<ITestSpecification> pTestSpecification) {
    return ILINXmlGenerator::GenerateXMLControlFile(pTestSpecification);
}
