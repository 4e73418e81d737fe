#pragma once

/// The global options that trade features for speed.
struct KGlOpPerformanceSettings {
    static KGlOpPerformanceSettings& Instance() {
        static KGlOpPerformanceSettings sInstance;
        return sInstance;
    }

    /// Read when a measurement is initialised.
    bool mAreStatisticsEnabled = true;
};
