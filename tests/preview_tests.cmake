# Tests of the live preview.
list(APPEND LOGIC_TEST_SOURCES
  logic/preview_paths_test.cpp)
list(APPEND UI_TEST_SOURCES
  ui/preview_commands_test.cpp)
list(APPEND E2E_TESTS
  live_preview)
