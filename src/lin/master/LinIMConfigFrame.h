#pragma once

#include "host/windows/FrameWindow.h"
#include "lin/master/LinIMControlView.h"

/// The interactive master's view above its status bar.
class KLinIMConfigFrame final : public KFrameWindow {
public:
    KLinIMControlView& GetView() { return mView; }

private:
    bool OnCreate() override { return mView.Create(this); }

    KLinIMControlView mView{*this};
};
