#pragma once

#include <QIcon>
#include <QString>

namespace corvel {

// The program's pictures are SVG files compiled into it (resources/icons.qrc).
// They are rendered to pixmaps here rather than handed to QIcon as SVG, so no
// SVG icon-engine plug-in is needed at run time.

// The application icon at 16, 32, 48, 64, 128 and 256 pixels.
QIcon ApplicationIcon();

// The resource path of a toolbar picture named in the command table's icon
// column: ":/toolbar/<name>.svg".
QString ToolbarIconPath(const char* name);

// Makes the compiled-in pictures available; every function above calls it.
void LoadIconResources();

} // namespace corvel
