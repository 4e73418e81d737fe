#pragma once

#include "host/measurement/RuntimeNode.h"

/// Stands at the head of a replay and completes the checksum models that the log leaves open. Frames teach the
/// calling thread their model; errors only profit from it.
class KLINOfflineDispatchNode : public KRNTransferbox {
public:
    using KRNTransferbox::KRNTransferbox;

    bool MainDispatcher(KGeneralEvent& event) override;
    void RegisterInBypassMatrix() override;
};
