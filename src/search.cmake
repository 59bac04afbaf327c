# Sources of this feature: LOGIC_SOURCES go to corvel_logic (QtCore only),
# UI_SOURCES to corvel_ui.
list(APPEND LOGIC_SOURCES
  src/markup/text_search.cpp)
list(APPEND UI_SOURCES
  src/markup/ui/search_commands.cpp
  src/markup/ui/search_window_base.cpp
  src/markup/ui/search_window.cpp
  src/markup/ui/replace_window.cpp)
