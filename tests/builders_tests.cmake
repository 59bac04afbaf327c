# Tests of this feature: append to LOGIC_TEST_SOURCES, UI_TEST_SOURCES and E2E_TESTS.
list(APPEND LOGIC_TEST_SOURCES
  logic/table_grid_test.cpp
  logic/table_reader_test.cpp
  logic/table_round_trip_test.cpp
  logic/table_spreadsheet_test.cpp
  logic/table_writer_test.cpp)
list(APPEND UI_TEST_SOURCES
  ui/table_builder_test.cpp)
list(APPEND E2E_TESTS
  table_builder)
# The golden files by their place in the source tree, whatever paths the
# compiler is given (relative ones when the build folder is inside the tree).
set_source_files_properties(logic/table_round_trip_test.cpp PROPERTIES
  COMPILE_DEFINITIONS "CORVEL_TABLE_GOLDEN_DIR=\"${CMAKE_CURRENT_SOURCE_DIR}/logic/golden/table\"")
