# Tests of this feature: append to LOGIC_TEST_SOURCES, UI_TEST_SOURCES and E2E_TESTS.
list(APPEND LOGIC_TEST_SOURCES
  logic/frames_test.cpp
  logic/mailto_form_test.cpp
  logic/table_grid_test.cpp
  logic/table_reader_test.cpp
  logic/table_round_trip_test.cpp
  logic/table_spreadsheet_test.cpp
  logic/table_writer_test.cpp)
list(APPEND UI_TEST_SOURCES
  ui/frame_builder_test.cpp
  ui/mailto_builder_test.cpp
  ui/table_builder_test.cpp)
list(APPEND E2E_TESTS
  frame_builder
  mailto_builder
  table_builder)
