// The three grey strips of the main window: the toolbar strip at the top, the
// tooltip strip under it (with the slogan and the tooltip label), and the
// status strip at the bottom.
#pragma once

#include <QLabel>
#include <QWidget>

namespace corvel {

// Colour of every strip (hexadecimal C0C0C0).
inline const QColor kStripGrey(0xC0, 0xC0, 0xC0);

// A plain grey strip of a fixed height in twips.
class Strip : public QWidget {
    Q_OBJECT
public:
    Strip(const QString& objectName, double heightTwips, QWidget* parent = nullptr);
    double heightTwips() const { return heightTwips_; }
    void setHeightTwips(double twips);

private:
    double heightTwips_;
};

// The tooltip strip: shows the slogan centred on the screen's width, 30 twips
// from its top, under the tooltip label `Yellowbox`.
class TooltipStrip : public Strip {
    Q_OBJECT
public:
    explicit TooltipStrip(QWidget* parent = nullptr);
    void setSlogan(const QString& slogan);
    QString slogan() const { return slogan_; }
    // Where the slogan is drawn, in the strip's pixels.
    QPoint sloganOrigin() const;
    QLabel* yellowbox() const { return yellowbox_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString slogan_;
    QLabel* yellowbox_;
};

// The status strip with its label `Statusbar`.
class StatusStrip : public Strip {
    Q_OBJECT
public:
    explicit StatusStrip(QWidget* parent = nullptr);
    QLabel* statusbar() const { return statusbar_; }

private:
    QLabel* statusbar_;
};

} // namespace corvel
