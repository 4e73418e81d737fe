/*
 * Holds the help texts for the tester's page and its dialogs, each under its help id. The IUT
 * settings have a topic for each of their four dialogs. The reset and the tester settings have one
 * topic each, which has to fit the J2602 form of the dialog as well as the plain one.
 */
#include "host/windows/Resources.h"
#include "host/windows/resources/TesterResources.h"

namespace NTesterHelp {

// The compiler joins neighbouring literals without a gap, so a piece that ends inside a sentence
// needs its own trailing space; \n\n separates paragraphs. The texts quote captions such as Edit
// and Assign frame ID, and the ini names LogEditor and [RelayModules], so they have to change
// together with these. The reset topic says that the supply devices are offered from LIN 2.0 on,
// but the reset template holds their fields whatever the protocol is: the layout doesn't express
// that restriction.
const KResources<KHelpTopic> kTopics{
    {kPage,
     {"LIN Slave Conformance Tester",
      "Choose the network and the slave under test (IUT). Its protocol decides which test cases are written and "
      "which settings there are.\n\n"
      "The slave is described by its node in the network's LIN description, or by a node capability file from its "
      "supplier. Choosing another network, file or slave starts its IUT settings afresh."}},
    {kLin13,
     {"IUT Settings for LIN 1.3",
      "Say how the slave behaves on the bus; test cases that need what it lacks are not run.\n\n"
      "LIN 1.3 defines no diagnostic service that every slave answers. So enter a master request that this one "
      "answers, and the response to be expected. The bytes are in the application's number base."}},
    {kLin20,
     {"IUT Settings for LIN 2.0",
      "The identification comes from the database. Check a value to test with one of your own.\n\n"
      "If the slave supports Assign frame ID, check the node configuration services that it has and those that it "
      "answers. If not, enter a master request that it answers, and the response to be expected."}},
    {kLin21,
     {"IUT Settings for LIN 2.1, LIN 2.2 and ISO 17987",
      "The identification comes from the database. Check a value to test with one of your own.\n\n"
      "Check the optional services that the slave supports; test cases that need others are not run. A slave that "
      "can save its configuration is fully configured after a reset.\n\n"
      "The services file holds the diagnostic requests and responses for the transport-layer tests. Edit opens it "
      "in the program that the key LogEditor of the ini file names."}},
    {kJ2602,
     {"IUT Settings for SAE J2602",
      "The identification comes from the database. Check a value to test with one of your own. The initial NAD has "
      "to lie from 0x60 to 0x6F, wherever it comes from.\n\n"
      "The sleep timeout is how long the bus has to be idle before the slave goes to sleep."}},
    {kReset,
     {"IUT Reset",
      "Each test case needs the slave in a defined state. The tester can switch its supply off and on, leave the bus "
      "idle until the slave resets itself, or ask you to reset it.\n\n"
      "An RX3300 interface or an RM6400 relay module also supplies the slave, and can tell from its current whether "
      "it sleeps. These two are offered from LIN 2.0 on. The relay modules are those that the ini file lists under "
      "[RelayModules]."}},
    {kTester,
     {"Tester Settings",
      "Choose what goes into the test report besides the verdicts: the lines of a trace window, and what an "
      "oscilloscope on the bus has captured."}},
};

}  // namespace NTesterHelp
