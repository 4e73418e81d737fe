#include "host/setup/block/BlockDialogs.h"

#include "host/windows/Resources.h"

namespace {

using namespace NFields;

constexpr KTemplateId kRenameTemplate{7100};
constexpr KTemplateId kCommentTemplate{7101};

const KResources<KTemplate> kTemplates{
    {kRenameTemplate, {"", {Row({Label("&Name:"), Edit(KTextDialog::kEdit).Width(32)}), DialogButtons()}}},
    {kCommentTemplate, {"Comment", {Row({Label("&Comment:"), Edit(KTextDialog::kEdit).Width(60)}), DialogButtons()}}},
};

}  // namespace

void KTextDialog::OnOK() {
    UpdateData(KDataExchange::KDirection::kSave);
    KDialog::OnOK();
}

KSSRename::KSSRename(std::string oldName, KTextId title)
    : KTextDialog(kRenameTemplate, std::move(oldName)), mTitle(title) {}

bool KSSRename::OnInitDialog() {
    SetTitle(LoadResourceText(mTitle));
    return KTextDialog::OnInitDialog();
}

KSSComment::KSSComment(std::string comment) : KTextDialog(kCommentTemplate, std::move(comment)) {}
