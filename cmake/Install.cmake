# `cmake --install BUILD --prefix DIR` lays the game out as a desktop game: the program in bin/, the authored
# content in share/fivefold/content (where the program looks for it beside its own folder), a menu entry and
# an icon. Progress is kept in the player's XDG data folder, never under the prefix.
include(GNUInstallDirs)
install(TARGETS fivefold RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/fivefold/content
        PATTERN "*.py" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/tools/desktop/fivefold.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/web/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME fivefold.svg)
