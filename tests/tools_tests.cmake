# Tests of the external-program tools.
list(APPEND LOGIC_TEST_SOURCES
  logic/browser_preview_test.cpp
  logic/page_check_test.cpp
  logic/spell_words_test.cpp
  logic/window_titles_test.cpp)
list(APPEND UI_TEST_SOURCES
  ui/browser_commands_test.cpp
  ui/page_check_commands_test.cpp
  ui/speller_commands_test.cpp)
list(APPEND E2E_TESTS
  browser_preview
  page_check
  spell_check)
