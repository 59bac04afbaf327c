# Sources of the tools (browser preview, page checker, spelling):
# LOGIC_SOURCES go to corvel_logic (QtCore only), UI_SOURCES to corvel_ui.
list(APPEND LOGIC_SOURCES
  src/tools/browser_preview.cpp
  src/tools/page_check.cpp)
list(APPEND UI_SOURCES
  src/tools/ui/browser_commands.cpp
  src/tools/ui/browser_setup_window.cpp
  src/tools/ui/page_check_commands.cpp)
