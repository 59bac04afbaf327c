# The live preview's module: Qt WebEngine is linked here and nowhere else, so
# the editor starts as fast and as small as before while the preview is off.
# It is built into plugins/ beside the program, in the build folder as in
# the installed tree, where the program looks for it.
find_package(Qt6 6.4 QUIET COMPONENTS WebEngineWidgets)
if(NOT Qt6WebEngineWidgets_FOUND)
  message(STATUS "Qt WebEngine not found: the live preview module is not built (the pane says so)")
  return()
endif()
add_library(corvel_webpreview MODULE
  src/preview/ui/web/web_preview.cpp
  src/preview/preview_paths.cpp)
target_include_directories(corvel_webpreview PRIVATE src)
target_link_libraries(corvel_webpreview PRIVATE Qt6::WebEngineWidgets)
set_target_properties(corvel_webpreview PROPERTIES
  PREFIX ""
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/plugins)
add_dependencies(corvel corvel_webpreview)
install(TARGETS corvel_webpreview LIBRARY DESTINATION ${CORVEL_APP_DIR}/plugins)
