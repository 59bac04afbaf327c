# Crash recovery: copies of unsaved documents and their index (logic), the
# keeping of copies and the start-up offer (windows).
list(APPEND LOGIC_SOURCES
  src/recovery/recovery_index.cpp
  src/recovery/recovery_store.cpp)
list(APPEND UI_SOURCES
  src/recovery/ui/recovery_commands.cpp
  src/recovery/ui/recovery_dialog.cpp
  src/recovery/ui/snapshot_copy.cpp)
