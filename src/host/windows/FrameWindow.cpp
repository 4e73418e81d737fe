#include "host/windows/FrameWindow.h"

#include "host/windows/Resources.h"

namespace {

using namespace NFields;

constexpr KTemplateId kFrameTemplate{100};
constexpr KTemplateId kBoxTemplate{101};

const KResources<KTemplate> kTemplates{
    {kFrameTemplate,
     {.mTitle = "", .mFields = {ClientArea().Grows(), StatusBar(KFrameWindow::kStatusBar)}, .mHasMargin = false}},
    {kBoxTemplate, {.mTitle = "", .mFields = {ClientArea().Grows()}, .mHasMargin = false}},
};

}  // namespace

KFrameWindow::KFrameWindow() : KWindow(kFrameTemplate) {}

void KFrameWindow::SetStatusText(std::string_view text) const {
    if (Exists()) {
        SetText(kStatusBar, text);
    }
}

KBoxWindow::KBoxWindow() : KWindow(kBoxTemplate) {}
