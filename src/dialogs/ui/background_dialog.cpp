#include "dialogs/ui/background_dialog.h"

#include "dialogs/ui/body_tag_document.h"
#include "dialogs/browse_file_name.h"
#include "dialogs/hex_triplet.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/ui/color_value.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corvel {

namespace {

const char* const kColorLabels[5] = {"Background Color", "Text Color", "Link Color", "Active Link Color",
                                     "Visited Link Color"};

constexpr double kRowTop = 480;
constexpr double kRowStep = 420;

} // namespace

BackgroundDialog::BackgroundDialog(QWidget* parent, Services& services, QString& imageFolder, ScintillaTextControl& document)
    : ElementDialog(parent, QStringLiteral("Background"), QStringLiteral("Background"), 7200, 3300),
      services_(services),
      imageFolder_(imageFolder),
      document_(document)
{
    AddLabel(this, QStringLiteral("Label7"), QStringLiteral("Hexadecimal RGBTriplet"), 3120, 180, 2535, 255)
        ->setWordWrap(false);
    for (int k = 0; k < 5; ++k) {
        const double top = kRowTop + k * kRowStep;
        AddLabel(this, QStringLiteral("Label%1").arg(k), QString::fromLatin1(kColorLabels[k]), 120, top + 30, 1800, 255);
        auto* browse = new QPushButton(QStringLiteral("Browse"), this);
        browse->setObjectName(QStringLiteral("Colorsel%1").arg(k));
        PlaceTwips(browse, 1980, top, 975, 345);
        connect(browse, &QPushButton::clicked, this, [this, k] { browseColor(k); });
        colorbox_[size_t(k)] = AddLineBox(this, QStringLiteral("Colorbox%1").arg(k), 3120, top + 15, 1800, 315);
    }
    const double imageTop = kRowTop + 5 * kRowStep + 120;
    AddLabel(this, QStringLiteral("Label5"), QStringLiteral("Background Graphics"), 120, imageTop + 30, 1800, 255);
    auto* browse = new QPushButton(QStringLiteral("Browse"), this);
    browse->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(browse, 1980, imageTop, 975, 345);
    connect(browse, &QPushButton::clicked, this, &BackgroundDialog::browseImage);
    backimage_ = AddLineBox(this, QStringLiteral("backimage"), 3120, imageTop + 15, 2535, 315);

    addOkClose(QStringLiteral("OKbutton"), 5640, 480, 1335, 375, 105);
    CenterOnScreen(*this);
    colorbox_[0]->setFocus();
}

void BackgroundDialog::readDocument()
{
    BodyValues values;
    const BodyTagSpan::Status status = OpenBodyTag(document_, values);
    if (status == BodyTagSpan::TooLong) {
        services_.messageBox(kBodyTooLongMessage, MbOk);
        return;
    }
    if (status != BodyTagSpan::Found) {
        services_.messageBox(kBodyMissingMessage, MbOk);
        return;
    }
    tagRead_ = true;
    for (int k = 0; k < 5; ++k) {
        colorbox_[size_t(k)]->setText(values[size_t(k)]);
        if (const std::optional<ColorValue> color = HexTripletToColor(values[size_t(k)]))
            preview(k, *color);
    }
    backimage_->setText(values[BodyBackground]);
}

BodyValues BackgroundDialog::values() const
{
    BodyValues values;
    for (int k = 0; k < 5; ++k)
        values[size_t(k)] = colorbox_[size_t(k)]->text();
    values[BodyBackground] = backimage_->text();
    return values;
}

// The background colour shows behind all five boxes; each other colour is
// the text colour of its own box.
void BackgroundDialog::preview(int row, ColorValue color)
{
    const QColor shown = ToQColor(color);
    if (row == BodyBgColor) {
        for (QLineEdit* box : colorbox_) {
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, shown);
            box->setPalette(palette);
        }
    } else {
        QLineEdit* box = colorbox_[size_t(row)];
        QPalette palette = box->palette();
        palette.setColor(QPalette::Text, shown);
        box->setPalette(palette);
    }
}

void BackgroundDialog::browseColor(int row)
{
    const std::optional<ColorValue> color = services_.chooseColor(lastPick_);
    if (!color)
        return;
    lastPick_ = *color;
    colorbox_[size_t(row)]->setText(ColorToHexTriplet(*color));
    preview(row, *color);
}

void BackgroundDialog::browseImage()
{
    if (const std::optional<QString> name = BrowseForFileName(services_, kImageFileFilter, kImageFilePattern, imageFolder_))
        backimage_->setText(*name);
}

void BackgroundDialog::okPressed()
{
    // Boxes left empty because the tag could not be read say nothing about
    // its attributes: those stay.
    const EmptyBoxes empty = tagRead_ ? EmptyBoxes::RemoveAttribute : EmptyBoxes::KeepAttribute;
    if (!WriteBodyTag(document_, values(), empty)) {
        services_.messageBox(kBodyMissingMessage, MbOk);
        return;
    }
    accept();
}

} // namespace corvel
