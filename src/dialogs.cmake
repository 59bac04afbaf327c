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
  src/dialogs/anchorform.cpp
  src/dialogs/background.cpp
  src/dialogs/body_tag_document.cpp
  src/dialogs/bullet_pictures.cpp
  src/dialogs/bulletform.cpp
  src/dialogs/c_form.cpp
  src/dialogs/charform.cpp
  src/dialogs/dialog_support.cpp
  src/dialogs/element_commands.cpp
  src/dialogs/emailform.cpp
  src/dialogs/fontcolor.cpp
  src/dialogs/fontform.cpp
  src/dialogs/graphicform.cpp
  src/dialogs/htextform.cpp
  src/dialogs/inputform1.cpp
  src/dialogs/ruleform.cpp
  src/dialogs/sig_form.cpp)
