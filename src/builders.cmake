# Sources of this feature: LOGIC_SOURCES go to corvel_logic (QtCore only),
# UI_SOURCES to corvel_ui.
list(APPEND LOGIC_SOURCES
  src/builders/body_removal.cpp
  src/builders/frame_layout.cpp
  src/builders/frameset_text.cpp
  src/builders/leading_number.cpp
  src/builders/mailto_form.cpp
  src/builders/spreadsheet_paste.cpp
  src/builders/table_grid.cpp
  src/builders/table_reader.cpp
  src/builders/table_writer.cpp)
list(APPEND UI_SOURCES
  src/builders/ui/builder_window.cpp
  src/builders/ui/mailto_commands.cpp
  src/builders/ui/mailto_form_window.cpp
  src/builders/ui/frame_builder_window.cpp
  src/builders/ui/frame_commands.cpp
  src/builders/ui/table_commands.cpp
  src/builders/ui/table_grid_model.cpp
  src/builders/ui/table_builder_window.cpp)
