#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace corvel {

namespace {

double DpiX()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}

double DpiY()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}

} // namespace

int TwipsToPixelsX(double twips)
{
    return int(std::lround(twips * DpiX() / 1440.0));
}
int TwipsToPixelsY(double twips)
{
    return int(std::lround(twips * DpiY() / 1440.0));
}
double PixelsToTwipsX(int pixels)
{
    return pixels * 1440.0 / DpiX();
}
double PixelsToTwipsY(int pixels)
{
    return pixels * 1440.0 / DpiY();
}

double ScreenWidthTwips()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? PixelsToTwipsX(s->geometry().width()) : 0.0;
}

double ScreenHeightTwips()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? PixelsToTwipsY(s->geometry().height()) : 0.0;
}

} // namespace corvel
