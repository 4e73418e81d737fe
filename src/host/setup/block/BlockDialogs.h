#pragma once

#include <string>

#include "host/base/ResourceTexts.h"
#include "host/windows/Dialog.h"

/// Asks for one line of text.
class KTextDialog : public KDialog {
public:
    static constexpr KControlId kEdit{7101};

    /// After OK the user's, else the one that the dialog started with.
    const std::string& GetText() const { return mText; }

protected:
    KTextDialog(KTemplateId templateId, std::string text) : KDialog(templateId), mText(std::move(text)) {}

    bool OnInitDialog() override { return UpdateData(KDataExchange::KDirection::kLoad); }

private:
    void DoDataExchange(KDataExchange& exchange) override { exchange.ExchangeText(kEdit, mText); }
    void OnOK() override;

    std::string mText;
};

class KSSRename final : public KTextDialog {
public:
    KSSRename(std::string oldName, KTextId title);

private:
    bool OnInitDialog() override;

    KTextId mTitle;
};

class KSSComment final : public KTextDialog {
public:
    explicit KSSComment(std::string comment);
};
