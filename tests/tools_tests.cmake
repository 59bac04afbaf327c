# Tests of the external-program tools.
list(APPEND LOGIC_TEST_SOURCES
  logic/browser_preview_test.cpp
  logic/spell_words_test.cpp
  logic/window_titles_test.cpp)
list(APPEND UI_TEST_SOURCES
  ui/speller_commands_test.cpp)
list(APPEND E2E_TESTS spell_check)
