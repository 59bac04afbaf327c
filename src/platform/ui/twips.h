// Lengths given in twips (1440 to the inch) turned into device pixels of the
// primary screen, and the screen's size in twips.
#pragma once

namespace corvel {

int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);
double ScreenWidthTwips();
double ScreenHeightTwips();

} // namespace corvel
