/*
 * Edits the page's BODY tag through five colour rows and an image row. After construction,
 * readDocument selects the tag through OpenBodyTag and fills the boxes, or shows a message and
 * leaves them empty. The Browse buttons fill a box from the colour chooser or the file browser,
 * and colours are previewed in the boxes' palettes. OK gathers the boxes with values and writes
 * them back with WriteBodyTag; tagRead_ decides whether empty boxes remove their attributes or
 * keep them.
 */
#include "dialogs/ui/background_dialog.h"

#include "dialogs/browse_file_name.h"
#include "dialogs/hex_triplet.h"
#include "dialogs/ui/body_tag_document.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/ui/color_value.h"
#include "platform/ui/dialog_layout.h"

#include <QLineEdit>
#include <QPushButton>

namespace corvel {

namespace {

// The column heading, a row for each colour (in BodyValues order) and the
// image row.
const ControlRow kRows[] = {
    {"Label7", Kind::Label, "Hexadecimal RGBTriplet", {3120, 180, 2535, 255}},
    {"Label0", Kind::WrapLabel, "Background Color", {120, 510, 1800, 255}},
    {"Colorsel0", Kind::Button, "Browse", {1980, 480, 975, 345}},
    {"Colorbox0", Kind::LineBox, "", {3120, 495, 1800, 315}},
    {"Label1", Kind::WrapLabel, "Text Color", {120, 930, 1800, 255}},
    {"Colorsel1", Kind::Button, "Browse", {1980, 900, 975, 345}},
    {"Colorbox1", Kind::LineBox, "", {3120, 915, 1800, 315}},
    {"Label2", Kind::WrapLabel, "Link Color", {120, 1350, 1800, 255}},
    {"Colorsel2", Kind::Button, "Browse", {1980, 1320, 975, 345}},
    {"Colorbox2", Kind::LineBox, "", {3120, 1335, 1800, 315}},
    {"Label3", Kind::WrapLabel, "Active Link Color", {120, 1770, 1800, 255}},
    {"Colorsel3", Kind::Button, "Browse", {1980, 1740, 975, 345}},
    {"Colorbox3", Kind::LineBox, "", {3120, 1755, 1800, 315}},
    {"Label4", Kind::WrapLabel, "Visited Link Color", {120, 2190, 1800, 255}},
    {"Colorsel4", Kind::Button, "Browse", {1980, 2160, 975, 345}},
    {"Colorbox4", Kind::LineBox, "", {3120, 2175, 1800, 315}},
    {"Label5", Kind::WrapLabel, "Background Graphics", {120, 2730, 1800, 255}},
    {"Command1", Kind::Button, "Browse", {1980, 2700, 975, 345}},
    {"backimage", Kind::LineBox, "", {3120, 2715, 2535, 315}},
    {"OKbutton0", Kind::Button, "&OK", {5640, 480, 1335, 375}},
    {"OKbutton1", Kind::Button, "&Close", {5640, 960, 1335, 375}},
};

} // namespace

BackgroundDialog::BackgroundDialog(QWidget* parent, Services& services, QString& imageFolder,
                                   ScintillaTextControl& document)
    : ElementDialog(parent, QStringLiteral("Background"), QStringLiteral("Background"), 7200, 3300),
      services_(services),
      imageFolder_(imageFolder),
      document_(document)
{
    const LaidOutControls controls = LayOutControls(this, kRows);
    // The index k both builds the control names (Colorbox0, Colorsel0 and so on) and indexes
    // BodyValues; each Browse lambda captures its own k.
    for (int k = 0; k < 5; ++k) {
        colorBoxes_[size_t(k)] = controls.get<QLineEdit>(QStringLiteral("Colorbox%1").arg(k));
        connect(controls.get<QPushButton>(QStringLiteral("Colorsel%1").arg(k)), &QPushButton::clicked, this,
                [this, k] { browseColor(k); });
    }
    imageBox_ = controls.get<QLineEdit>("backimage");
    connect(controls.get<QPushButton>("Command1"), &QPushButton::clicked, this, &BackgroundDialog::browseImage);
    connectOkClose(controls.get<QPushButton>("OKbutton0"), controls.get<QPushButton>("OKbutton1"));
    CenterOnScreen(*this);
    colorBoxes_[0]->setFocus();
}

void BackgroundDialog::readDocument()
{
    BodyValues values;
    const BodyTagSpan::Status status = OpenBodyTag(document_, values);
    // A tag that is too long gets its own message, separate from a missing tag. In both cases
    // tagRead_ stays false and the boxes stay empty.
    if (status == BodyTagSpan::TooLong) {
        services_.messageBox(kBodyTooLongMessage, MbOk);
        return;
    }
    if (status != BodyTagSpan::Found) {
        services_.messageBox(kBodyMissingMessage, MbOk);
        return;
    }
    // Set before the boxes are filled, so that on OK a box the user has emptied removes its
    // attribute.
    tagRead_ = true;
    for (int k = 0; k < 5; ++k) {
        colorBoxes_[size_t(k)]->setText(values[size_t(k)]);
        // Only a value that reads as a hex triplet is previewed; any other value leaves that box's
        // palette as it was.
        if (const std::optional<ColorValue> color = HexTripletToColor(values[size_t(k)]))
            preview(k, *color);
    }
    // The image path goes in the BodyBackground entry, not in one of the five colour entries.
    imageBox_->setText(values[BodyBackground]);
}

BodyValues BackgroundDialog::values() const
{
    BodyValues values;
    for (int k = 0; k < 5; ++k)
        values[size_t(k)] = colorBoxes_[size_t(k)]->text();
    // The five colour boxes fill entries 0 to 4 by index, so their order must match BodyValues.
    values[BodyBackground] = imageBox_->text();
    return values;
}

// The background colour shows behind all five boxes; each other colour is
// the text colour of its own box.
void BackgroundDialog::preview(int row, ColorValue color)
{
    const QColor shown = ToQColor(color);
    // A background pick repaints the Base colour of every box, its own included, so the text
    // colours shown in the other boxes are seen against it.
    if (row == BodyBgColor) {
        for (QLineEdit* box : colorBoxes_) {
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, shown);
            box->setPalette(palette);
        }
    } else {
        QLineEdit* box = colorBoxes_[size_t(row)];
        QPalette palette = box->palette();
        palette.setColor(QPalette::Text, shown);
        box->setPalette(palette);
    }
}

void BackgroundDialog::browseColor(int row)
{
    // The chooser opens at the last colour picked in any row, black at first. Cancelling leaves
    // both the box and lastPick_ unchanged.
    const std::optional<ColorValue> color = services_.chooseColor(lastPick_);
    if (!color)
        return;
    lastPick_ = *color;
    colorBoxes_[size_t(row)]->setText(ColorToHexTriplet(*color));
    preview(row, *color);
}

void BackgroundDialog::browseImage()
{
    // The caller's folder string is passed by reference. When the browse gives no name, the box is
    // left as it was.
    if (const std::optional<QString> name =
            BrowseForFileName(services_, kImageFileFilter, kImageFilePattern, imageFolder_))
        imageBox_->setText(*name);
}

void BackgroundDialog::okPressed()
{
    // Boxes left empty because the tag could not be read say nothing about
    // its attributes: those stay.
    const EmptyBoxes empty = tagRead_ ? EmptyBoxes::RemoveAttribute : EmptyBoxes::KeepAttribute;
    // If WriteBodyTag finds no tag, the missing-tag message is shown and the dialog stays open.
    if (!WriteBodyTag(document_, values(), empty)) {
        services_.messageBox(kBodyMissingMessage, MbOk);
        return;
    }
    accept();
}

} // namespace corvel
