#include "dialogs/ui/link_dialog.h"

#include "dialogs/browse_file_name.h"
#include "dialogs/link_markup.h"
#include "platform/services.h"

#include <QLineEdit>
#include <QPushButton>

namespace corvel {

LinkDialog::LinkDialog(QWidget* parent, Services& services, QString& linkFolder, const QString& exampleAddress,
                     const QString& selected)
    : ElementDialog(parent, QStringLiteral("HTextform"), QStringLiteral("Hypertext Link"), 7440, 2640),
      services_(services),
      linkFolder_(linkFolder)
{
    AddLabel(this, QStringLiteral("Label1"),
             QStringLiteral("Hypertext reference for the link, for example: ") + exampleAddress + QStringLiteral(". "),
             120, 120, 7200, 435);
    textinputbox_[0] = AddLineBox(this, QStringLiteral("Textinputbox0"), 120, 585, 4560, 315);
    auto* browse = new QPushButton(QStringLiteral("&Browse"), this);
    browse->setObjectName(QStringLiteral("Browsebutton"));
    PlaceTwips(browse, 4785, 570, 975, 345);
    connect(browse, &QPushButton::clicked, this, &LinkDialog::browse);

    AddLabel(this, QStringLiteral("Label2"), QStringLiteral("Optional anchor (Name) within the document"), 120, 1050,
             5640, 255);
    textinputbox_[2] = AddLineBox(this, QStringLiteral("Textinputbox2"), 120, 1305, 5640, 315);

    AddLabel(this, QStringLiteral("Label3"), QStringLiteral("Hypertext (this text will be colored and underlined)"),
             120, 1770, 5640, 255);
    textinputbox_[1] = AddLineBox(this, QStringLiteral("Textinputbox1"), 120, 2025, 5640, 315);

    addOkClose(QStringLiteral("OKButton"), 5940, 585, 1335, 375, 105);
    CenterOnScreen(*this);

    textinputbox_[0]->setText(QStringLiteral("http://www"));
    KeepCaretAtEnd(textinputbox_[0]);
    textinputbox_[1]->setText(selected);
    textinputbox_[1]->setCursorPosition(0);
    textinputbox_[0]->setFocus();
}

void LinkDialog::browse()
{
    if (const std::optional<QString> name = BrowseForFileName(services_, kLinkFileFilter, kLinkFilePattern, linkFolder_))
        textinputbox_[0]->setText(*name);
}

void LinkDialog::okPressed()
{
    const std::optional<QString> link =
        HypertextLinkMarkup(textinputbox_[0]->text(), textinputbox_[2]->text(), textinputbox_[1]->text());
    if (!link) {
        services_.messageBox(kVisibleTextMessage, MbIconExclamation, kHypertextTitle);
        return;
    }
    acceptWith(*link);
}

} // namespace corvel
