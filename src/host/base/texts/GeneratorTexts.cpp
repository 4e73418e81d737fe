#include "host/base/texts/GeneratorTexts.h"

namespace NGeneratorText {

const KResourceTable kTexts{
    {kFileNotWritten, "The test module could not be written. Its folder must exist, be writable and have room for it"},
    {kTesterSettingsNotJ2602, "The tester settings are not those for an SAE J2602 slave"},
    {kGenerated, "LIN%d: The test module for the slave \"%s\" was generated."},
    {kErrorSuffix, "Check the tester's settings and the slave's description."},
    {kNoFreeFrameId, "The slave has more frames than there are free frame IDs"},
    {kFrameNeedsReconfiguration,
     "A frame of the NCF has no match of the same name, kind and length in the LDF, and the slave can't be given "
     "another frame ID"},
    {kRelayModuleMissing,
     "The section [RelayModules] of the ini file has no RM6400 module that suits the reset settings"},

    {kNcfUnreadable, "The slave's NCF could not be read, or is not a node capability file"},
    {kLdfMissing, "The slave's channel has no LDF"},
    {kSlaveNotFound, "No slave is chosen, or it is no longer in the file that describes it"},
    {kSlaveNotInLdf, "The slave of the NCF is not in the LDF"},
    {kNoStatusFrameInLdf, "In the LDF the slave publishes no frame with a response error signal"},
    {kNoStatusFrameInNcf, "In the NCF the slave publishes no frame with a response error signal"},
    {kStatusFramesDiffer, "The NCF and the LDF put the response error signal into different frames"},
    {kStatusOffsetsDiffer, "The NCF and the LDF put the response error signal at different bit offsets"},
    {kFileReadOnly, "The test module's file is read-only"},

    {kNoResponseErrorSignal, "The slave has no response error signal"},
    {kStatusFrameNotConfigurable,
     "The frame with the response error signal is not among the slave's configurable frames"},
    {kStatusFrameIdTooHigh, "The frame with the response error signal has the ID %d, but only 0 to 59 are allowed"},
    {kStatusSignalOutsideFrame, "The response error signal is at bit offset %d of a frame that has only %d bits"},
    {kNoStatusFrame, "None of the slave's frames carries its response error signal"},

    {kInitialNADOutOfRange, "The initial NAD is 0x%02X, but SAE J2602 allows only 0x60 to 0x6F"},
    {kConfiguredNADOutOfRange, "The configured NAD is 0x%02X, but SAE J2602 allows only 0x60 to 0x6E"},
    {kTooManyFramesForDNN, "DNN %d allows the frame IDs %d to %d, too few for the slave's %d frames"},
    {kNcfFramesUnmatched, "The slave's frames in the LDF don't match those in the NCF."},
    {kFrameIdOutsideWindow, "The frame ID %d is not allowed for DNN %d, whose range is %d to %d."},
    {kNoFrameIds, "Neither the NCF nor the LDF gives usable frame IDs for the slave"},
    {kNcfHasSeveralNodes, "The frames of the NCF are not used because it describes more than one slave"},
    {kFrameCountsDiffer,
     "The NCF and the LDF give the slave different numbers of frames, so only those of the LDF are tested"},
    {kAssigningFrameIds, "The frame IDs don't suit the initial NAD. The tests use consecutive IDs in their place."},
    {kNoDNNReselection, "No frame IDs that follow from the DNN were found. The tests can't change the slave's DNN."},
    {kFrameIdsHaveGaps, "The slave's frame IDs are not consecutive from the lowest one of its DNN."},
    {kFrameNotConfigurable, "The frame \"%s\" is missing from the slave's configurable frames in the LDF."},
    {kConfigurableOrderDiffers, "The slave's configurable frames in the LDF are not in the order of their frame IDs."},
    {kLdfFrameIdsUnusable, "The slave's frame IDs in the LDF don't follow from its NAD."},
    {kTryingNcfFrames, "Trying the order of the frames in the NCF instead."},
    {kTryingConfigurableFrames, "Trying the order of the configurable frames in the LDF instead."},
    {kNoConfigurableFrames, "The LDF has no complete list of the slave's configurable frames."},

    {kSectionRepeated, "The services file has the section [%s] more than once. The first one is used."},
    {kKeyRepeated, "The section [%s] of the services file sets %s more than once. The first value is used."},
    {kServiceIdReserved,
     "The SID 0x%02X is reserved for node configuration. The service [%s] of the services file is left out."},
    {kServiceMissing, "The services file lacks the service [%s], which the transport layer tests need."},
    {kSectionMissing, "The services file has no section [%s]. The default %d is used for [%s] %s."},
    {kKeyMissing, "The section [%s] of the services file doesn't set %s. The default %d is used."},
    {kValueOutOfRange, "In the services file, [%s] %s is %d, outside %d to %d. The default %d is used."},
};

}  // namespace NGeneratorText
