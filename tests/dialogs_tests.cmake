# Tests of this feature: append to LOGIC_TEST_SOURCES, UI_TEST_SOURCES and E2E_TESTS.
list(APPEND LOGIC_TEST_SOURCES
  logic/dialogs_body_tag_test.cpp
  logic/dialogs_markup_test.cpp)
list(APPEND UI_TEST_SOURCES
  ui/dialogs_background_test.cpp
  ui/dialogs_element_test.cpp)
list(APPEND E2E_TESTS
  dialogs_background
  dialogs_heading_rule)
