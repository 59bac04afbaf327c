// Creates the command objects of every feature and wires them to the main
// window's menus; each one lives as long as the window.
#pragma once

namespace corvel {

class MainWindow;

void InstallFeatures(MainWindow& form);

} // namespace corvel
