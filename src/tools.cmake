# Sources of the tools (browser preview, page checker, spelling):
# LOGIC_SOURCES go to corvel_logic (QtCore only), UI_SOURCES to corvel_ui.
list(APPEND LOGIC_SOURCES
  src/tools/browser_preview.cpp
  src/tools/page_check.cpp
  src/tools/spell_session.cpp
  src/tools/spell_words.cpp
  src/tools/word_basic.cpp)
list(APPEND UI_SOURCES
  src/tools/enchant_dictionary.cpp
  src/tools/ui/browser_commands.cpp
  src/tools/ui/browser_setup_window.cpp
  src/tools/ui/page_check_commands.cpp
  src/tools/ui/speller_commands.cpp
  src/tools/ui/spelling_dialog.cpp)
# Enchant's dictionaries, for the spelling check (the window library only).
find_package(PkgConfig REQUIRED)
pkg_check_modules(ENCHANT REQUIRED IMPORTED_TARGET enchant-2)
list(APPEND UI_LIBRARIES PkgConfig::ENCHANT)
