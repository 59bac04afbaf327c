# Sources of this feature: LOGIC_SOURCES go to corvel_logic (QtCore only),
# UI_SOURCES to corvel_ui.
list(APPEND LOGIC_SOURCES
  src/markup/clipboard_edits.cpp
  src/markup/list_builder.cpp
  src/markup/modified_caps.cpp
  src/markup/quick_format.cpp
  src/markup/repeater.cpp
  src/markup/snippets.cpp
  src/markup/tag_remover.cpp
  src/markup/tag_wrap.cpp)
list(APPEND UI_SOURCES
  src/markup/ui/document_popup.cpp
  src/markup/ui/markup_commands.cpp
  src/markup/ui/quick_format_bar.cpp)
