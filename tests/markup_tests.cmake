# Tests of this feature: append to LOGIC_TEST_SOURCES, UI_TEST_SOURCES and E2E_TESTS.
list(APPEND LOGIC_TEST_SOURCES
  logic/markup_clipboard_test.cpp
  logic/markup_remove_tags_test.cpp
  logic/markup_repeater_test.cpp
  logic/markup_snippets_test.cpp
  logic/markup_wrap_test.cpp)
list(APPEND UI_TEST_SOURCES
  ui/markup_commands_test.cpp)
list(APPEND E2E_TESTS
  markup_keys)
