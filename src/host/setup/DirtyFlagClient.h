#pragma once

/// A part of the configuration that knows whether it has changed since it was last saved.
class KDirtyFlagClient {
public:
    bool GetDirtyFlag() const { return mIsDirty; }
    void SetDirtyFlag(bool isDirty) { mIsDirty = isDirty; }

private:
    bool mIsDirty = false;
};
