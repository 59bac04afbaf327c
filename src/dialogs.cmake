# Sources of this feature: LOGIC_SOURCES go to corvel_logic (QtCore only),
# UI_SOURCES to corvel_ui.
list(APPEND LOGIC_SOURCES
  src/dialogs/body_tag.cpp
  src/dialogs/browse_file_name.cpp
  src/dialogs/font_markup.cpp
  src/dialogs/heading_markup.cpp
  src/dialogs/hex_triplet.cpp
  src/dialogs/image_markup.cpp
  src/dialogs/link_markup.cpp
  src/dialogs/number_entry.cpp)
list(APPEND UI_SOURCES
  src/dialogs/element_commands.cpp)
