# Tests of the external-program tools.
list(APPEND LOGIC_TEST_SOURCES
  logic/browser_preview_test.cpp
  logic/window_titles_test.cpp)
