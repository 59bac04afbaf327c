# Sources of this feature: LOGIC_SOURCES go to corvel_logic (QtCore only),
# UI_SOURCES to corvel_ui.
list(APPEND LOGIC_SOURCES
  src/markup/text_search.cpp)
list(APPEND UI_SOURCES
  src/markup/search_commands.cpp
  src/markup/search_window.cpp
  src/markup/searchform.cpp
  src/markup/replaceform.cpp)
