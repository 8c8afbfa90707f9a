# What `cmake --install` lays out: the game, its staged assets beside it, a desktop entry and an icon. The game finds
# its assets through its own folder, so the installed tree runs from anywhere.

include(GNUInstallDirs)

set(icon_png ${PROJECT_BINARY_DIR}/share/icons/furrow.png)
add_custom_command(OUTPUT ${icon_png} COMMAND ${RSVG_CONVERT} -w 256 -h 256 ${PROJECT_SOURCE_DIR}/packaging/furrow.svg -o ${icon_png}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/furrow.svg COMMENT "Drawing the desktop icon" VERBATIM)
add_custom_target(furrow_icon ALL DEPENDS ${icon_png})

install(TARGETS furrow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${staged_assets_folder} DESTINATION ${CMAKE_INSTALL_DATADIR}/furrow)
install(FILES packaging/furrow.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/furrow.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${icon_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
