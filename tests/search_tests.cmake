# Tests of this feature: append to LOGIC_TEST_SOURCES, UI_TEST_SOURCES and E2E_TESTS.
list(APPEND LOGIC_TEST_SOURCES
  logic/search_text_test.cpp)
list(APPEND UI_TEST_SOURCES
  ui/search_windows_test.cpp)
list(APPEND E2E_TESTS
  search_replace)
