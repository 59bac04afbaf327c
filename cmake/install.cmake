# `cmake --install <build> --prefix P` lays the program out as a desktop
# program: the executable with its help file and templates in P/lib/corvel
# (start-up looks for them in the program's own folder), a relative link
# P/bin/corvel to it, the desktop entry, the AppStream metadata and the icon in
# the hicolor theme.

set(CORVEL_APP_ID org.corvel.Corvel)
set(CORVEL_APP_DIR lib/corvel)
set(CORVEL_ICON_SVG ${CMAKE_SOURCE_DIR}/resources/icons/corvel.svg)
set(CORVEL_ICON_SIZES 16 22 24 32 48 64 128 256)

# The fixed-size icons are rendered from the SVG at build time.
add_executable(corvel_svg_to_png src/tools/svg_to_png.cpp)
target_link_libraries(corvel_svg_to_png PRIVATE Qt6::Gui Qt6::Svg)

set(icon_pngs)
foreach(size IN LISTS CORVEL_ICON_SIZES)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${CORVEL_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND corvel_svg_to_png ${CORVEL_ICON_SVG} ${size} ${png}
    DEPENDS corvel_svg_to_png ${CORVEL_ICON_SVG}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(corvel_icons ALL DEPENDS ${icon_pngs})

install(TARGETS corvel RUNTIME DESTINATION ${CORVEL_APP_DIR})
install(FILES resources/corvel.hlp DESTINATION ${CORVEL_APP_DIR})
install(DIRECTORY resources/Template DESTINATION ${CORVEL_APP_DIR})
# A relative link, so the installed tree can be moved or packaged as it is.
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  message(STATUS \"Installing: \${bin}/corvel -> ../${CORVEL_APP_DIR}/corvel\")
  file(CREATE_LINK ../${CORVEL_APP_DIR}/corvel \"\${bin}/corvel\" SYMBOLIC)
")

install(FILES resources/desktop/${CORVEL_APP_ID}.desktop DESTINATION share/applications)
install(FILES resources/desktop/${CORVEL_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CORVEL_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${CORVEL_APP_ID}.svg)
