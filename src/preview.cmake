# Sources of the live preview: LOGIC_SOURCES go to corvel_logic (QtCore
# only), UI_SOURCES to corvel_ui. The web engine itself is linked only into
# the preview module, a plugin loaded when the pane first opens.
list(APPEND LOGIC_SOURCES
  src/preview/preview_paths.cpp
  src/preview/preview_start.cpp)
list(APPEND UI_SOURCES
  src/preview/ui/preview_commands.cpp)
