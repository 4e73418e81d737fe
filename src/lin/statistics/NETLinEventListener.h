#pragma once

class KLinEvent;

/// Sees every LIN event before the analysis does, and passes on what the managed layer wants to know.
class KNETLinEventListener {
public:
    static KNETLinEventListener& Instance();

    void OnEvent(const KLinEvent& event) const;
};
