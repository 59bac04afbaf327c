# Sources of the external-program tools (browser preview, spelling):
# LOGIC_SOURCES go to corvel_logic (QtCore only), UI_SOURCES to corvel_ui.
list(APPEND LOGIC_SOURCES
  src/tools/browser_preview.cpp)
list(APPEND UI_SOURCES
  src/tools/ui/browser_commands.cpp
  src/tools/ui/browser_setup_window.cpp)
