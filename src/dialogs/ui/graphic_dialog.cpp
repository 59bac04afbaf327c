/*
 * Builds the Graphics dialog: seven entry boxes, an alignment list and a centring check feed
 * ImageMarkup. The owner keeps the dialog and only hides it after OK, while Close ends it. For
 * that reason OK clears only the entry boxes, so the alignment and centring carry over to the next
 * opening. A rejected entry keeps the dialog open with the focus on the box at fault. Browse fills
 * the source box and can move the caller's remembered image folder, which is held by reference.
 */
#include "dialogs/ui/graphic_dialog.h"

#include "dialogs/browse_file_name.h"
#include "dialogs/image_markup.h"
#include "platform/services.h"
#include "platform/ui/dialog_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace corvel {

namespace {

// Tab follows the layout: top to bottom, left to right through the boxes
// (Browse beside the source), then OK and Close.
const ControlRow kRows[] = {
    {"Label0", Kind::WrapLabel, "Image Source", {120, 120, 4200, 255}},
    {"Entry0", Kind::LineBox, "", {120, 375, 4200, 315}},
    {"Command1", Kind::Button, "&Browse", {4440, 360, 975, 345}},
    {"Label1", Kind::WrapLabel, "Alternate Description", {120, 780, 4200, 255}},
    {"Entry1", Kind::LineBox, "", {120, 1035, 4200, 315}},
    {"Label2", Kind::WrapLabel, "Width (pixels)", {120, 1440, 1980, 255}},
    {"Entry2", Kind::LineBox, "", {120, 1695, 1980, 315}},
    {"Label3", Kind::WrapLabel, "Height (pixels)", {2340, 1440, 1980, 255}},
    {"Entry3", Kind::LineBox, "", {2340, 1695, 1980, 315}},
    {"Label6", Kind::WrapLabel, "Border Width (pixels)", {120, 2100, 1980, 255}},
    {"Entry6", Kind::LineBox, "", {120, 2355, 1980, 315}},
    {"Label7", Kind::WrapLabel, "Text Alignment", {2340, 2100, 1980, 255}},
    {"Alignmentlist", Kind::ComboBox, "", {2340, 2355, 1980, 315}},
    {"Label4", Kind::WrapLabel, "HSpace (horizontal)", {120, 2760, 1980, 255}},
    {"Entry4", Kind::LineBox, "", {120, 3015, 1980, 315}},
    {"Label5", Kind::WrapLabel, "VSpace (vertical)", {2340, 2760, 1980, 255}},
    {"Entry5", Kind::LineBox, "", {2340, 3015, 1980, 315}},
    {"Centeredbox", Kind::CheckBox, "Centered Picture/Text", {120, 3480, 4200, 315}},
    {"OKButton0", Kind::Button, "&OK", {4800, 1695, 1335, 375}},
    {"OKButton1", Kind::Button, "&Close", {4800, 2175, 1335, 375}},
};

} // namespace

GraphicDialog::GraphicDialog(QWidget* parent, Services& services, QString& imageFolder)
    : ElementDialog(parent, QStringLiteral("Graphicform"), QStringLiteral("Graphics"), 6600, 3960),
      services_(services),
      imageFolder_(imageFolder)
{
    const LaidOutControls controls = LayOutControls(this, kRows);
    // Entry0 to Entry6 are stored by ImageEntry index. Only the boxes from EntryWidth on get a key
    // filter, and each filter captures its own k so ImageEntryKeyAccepted can judge the character
    // for that box. The boxes before EntryWidth take any text.
    for (int k = 0; k < kImageEntryCount; ++k) {
        entryBoxes_[size_t(k)] = controls.get<QLineEdit>(QStringLiteral("Entry%1").arg(k));
        if (k >= EntryWidth)
            InstallKeyFilter(entryBoxes_[size_t(k)], [k](QChar c) { return ImageEntryKeyAccepted(k, c); });
    }
    connect(controls.get<QPushButton>("Command1"), &QPushButton::clicked, this, &GraphicDialog::browse);
    connectOkClose(controls.get<QPushButton>("OKButton0"), controls.get<QPushButton>("OKButton1"));

    alignmentList_ = controls.get<QComboBox>("Alignmentlist");
    // kDefaultAlignment sits at index 0 and is the selection until the user changes it.
    alignmentList_->addItems({kDefaultAlignment, QStringLiteral("Top"), QStringLiteral("Middle"),
                              QStringLiteral("Bottom"), QStringLiteral("Left"), QStringLiteral("Right"),
                              QStringLiteral("Texttop"), QStringLiteral("Absmiddle"), QStringLiteral("Absbottom"),
                              QStringLiteral("Baseline")});
    alignmentList_->setCurrentIndex(0);
    centeredCheck_ = controls.get<QCheckBox>("Centeredbox");

    CenterOnScreen(*this);
    entryBoxes_[EntrySource]->setFocus();
}

void GraphicDialog::browse()
{
    // Given imageFolder_, BrowseForFileName starts in the remembered folder and may update it.
    // With no name chosen, the source box keeps its text.
    if (const std::optional<QString> name =
            BrowseForFileName(services_, kImageFileFilter, kImageFilePattern, imageFolder_))
        entryBoxes_[EntrySource]->setText(*name);
}

void GraphicDialog::okPressed()
{
    ImageInputs inputs;
    for (int k = 0; k < kImageEntryCount; ++k)
        inputs.entries[size_t(k)] = entryBoxes_[size_t(k)]->text();
    inputs.alignment = alignmentList_->currentText();
    inputs.centered = centeredCheck_->isChecked();
    const ImageMarkupResult result = ImageMarkup(inputs);
    // invalidEntry is the index of the first rejected box, or negative when all pass. Returning
    // without accepting keeps the dialog open with every entry as typed.
    if (result.invalidEntry >= 0) {
        services_.messageBox(kInvalidEntryMessage, MbOk);
        entryBoxes_[size_t(result.invalidEntry)]->setFocus();
        return;
    }
    // Clearing happens only on success, so after a rejection the user can correct the text in
    // place.
    for (QLineEdit* box : entryBoxes_)
        box->clear();
    acceptWith(result.markup);
}

} // namespace corvel
