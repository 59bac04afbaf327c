# Sources of this feature: LOGIC_SOURCES go to corvel_logic (QtCore only),
# UI_SOURCES to corvel_ui.
list(APPEND LOGIC_SOURCES)
list(APPEND UI_SOURCES
  src/dialogs/element_commands.cpp)
