# Tests of crash recovery and of files changed on disk.
list(APPEND LOGIC_TEST_SOURCES
  logic/recovery_store_test.cpp
  logic/disk_change_test.cpp)
list(APPEND UI_TEST_SOURCES
  ui/recovery_commands_test.cpp
  ui/snapshot_copy_test.cpp
  ui/disk_watch_test.cpp)
list(APPEND E2E_TESTS
  recovery_after_kill
  changed_on_disk)
