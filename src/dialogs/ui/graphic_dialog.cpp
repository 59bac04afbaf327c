#include "dialogs/ui/graphic_dialog.h"

#include "dialogs/browse_file_name.h"
#include "dialogs/image_markup.h"
#include "platform/services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace corvel {

namespace {

struct EntryPlace {
    const char* label;
    double left, top, width;
};

// By `Entry` index.
const EntryPlace kEntries[kImageEntryCount] = {
    {"Image Source", 120, 120, 4200},
    {"Alternate Description", 120, 780, 4200},
    {"Width (pixels)", 120, 1440, 1980},
    {"Height (pixels)", 2340, 1440, 1980},
    {"HSpace (horizontal)", 120, 2760, 1980},
    {"VSpace (vertical)", 2340, 2760, 1980},
    {"Border Width (pixels)", 120, 2100, 1980},
};

} // namespace

GraphicDialog::GraphicDialog(QWidget* parent, Services& services, QString& imageFolder)
    : ElementDialog(parent, QStringLiteral("Graphicform"), QStringLiteral("Graphics"), 6600, 3960),
      services_(services),
      imageFolder_(imageFolder),
      alignmentlist_(new QComboBox(this)),
      centeredbox_(new QCheckBox(QStringLiteral("Centered Picture/Text"), this))
{
    for (int k = 0; k < kImageEntryCount; ++k) {
        const EntryPlace& p = kEntries[k];
        AddLabel(this, QStringLiteral("Label%1").arg(k), QString::fromLatin1(p.label), p.left, p.top, p.width, 255);
        entry_[size_t(k)] = AddLineBox(this, QStringLiteral("Entry%1").arg(k), p.left, p.top + 255, p.width, 315);
        if (k >= EntryWidth)
            InstallKeyFilter(entry_[size_t(k)], [k](QChar c) { return ImageEntryKeyAccepted(k, c); });
    }
    auto* browse = new QPushButton(QStringLiteral("&Browse"), this);
    browse->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(browse, 4440, 360, 975, 345);
    connect(browse, &QPushButton::clicked, this, &GraphicDialog::browse);

    AddLabel(this, QStringLiteral("Label7"), QStringLiteral("Text Alignment"), 2340, 2100, 1980, 255);
    alignmentlist_->setObjectName(QStringLiteral("Alignmentlist"));
    alignmentlist_->addItems({kDefaultAlignment, QStringLiteral("Top"), QStringLiteral("Middle"),
                              QStringLiteral("Bottom"), QStringLiteral("Left"), QStringLiteral("Right"),
                              QStringLiteral("Texttop"), QStringLiteral("Absmiddle"), QStringLiteral("Absbottom"),
                              QStringLiteral("Baseline")});
    alignmentlist_->setCurrentIndex(0);
    PlaceTwips(alignmentlist_, 2340, 2355, 1980, 315);

    centeredbox_->setObjectName(QStringLiteral("Centeredbox"));
    PlaceTwips(centeredbox_, 120, 3480, 4200, 315);

    addOkClose(QStringLiteral("OKButton"), 4800, 1695, 1335, 375, 105);
    CenterOnScreen(*this);
    entry_[EntrySource]->setFocus();
}

void GraphicDialog::browse()
{
    if (const std::optional<QString> name =
            BrowseForFileName(services_, kImageFileFilter, kImageFilePattern, imageFolder_))
        entry_[EntrySource]->setText(*name);
}

void GraphicDialog::okPressed()
{
    ImageInputs inputs;
    for (int k = 0; k < kImageEntryCount; ++k)
        inputs.entries[size_t(k)] = entry_[size_t(k)]->text();
    inputs.alignment = alignmentlist_->currentText();
    inputs.centered = centeredbox_->isChecked();
    const ImageMarkupResult result = ImageMarkup(inputs);
    if (result.invalidEntry >= 0) {
        services_.messageBox(kInvalidEntryMessage, MbOk);
        entry_[size_t(result.invalidEntry)]->setFocus();
        return;
    }
    for (QLineEdit* box : entry_)
        box->clear();
    acceptWith(result.markup);
}

} // namespace corvel
