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
  src/dialogs/ui/anchor_dialog.cpp
  src/dialogs/ui/background_dialog.cpp
  src/dialogs/ui/body_tag_document.cpp
  src/dialogs/ui/bullet_pictures.cpp
  src/dialogs/ui/bullet_dialog.cpp
  src/dialogs/ui/copyright_dialog.cpp
  src/dialogs/ui/characters_window.cpp
  src/dialogs/ui/dialog_support.cpp
  src/dialogs/ui/element_commands.cpp
  src/dialogs/ui/email_dialog.cpp
  src/dialogs/ui/font_color_window.cpp
  src/dialogs/ui/font_size_dialog.cpp
  src/dialogs/ui/graphic_dialog.cpp
  src/dialogs/ui/link_dialog.cpp
  src/dialogs/ui/heading_dialog.cpp
  src/dialogs/ui/rule_dialog.cpp
  src/dialogs/ui/signature_dialog.cpp)
