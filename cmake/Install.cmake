# `cmake --install`: the program and the driver, the baked content under share/supermarket/content (where the
# program looks beside itself), a desktop entry, an icon and the licences.
include(GNUInstallDirs)

set(SUPERMARKET_ICON_SIZE 256)
set(SUPERMARKET_ICON ${CMAKE_BINARY_DIR}/icon/supermarket.png)
add_custom_command(OUTPUT ${SUPERMARKET_ICON}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icon
    COMMAND rsvg-convert --width ${SUPERMARKET_ICON_SIZE} --height ${SUPERMARKET_ICON_SIZE} --keep-aspect-ratio
            --output ${SUPERMARKET_ICON} ${PROJECT_SOURCE_DIR}/content/art/props/button-play.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/content/art/props/button-play.svg
    COMMENT "Drawing the icon")
add_custom_target(icon ALL DEPENDS ${SUPERMARKET_ICON})

install(TARGETS supermarket supermarket-driver RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The bake's own bookkeeping and CMake's files stay behind.
install(DIRECTORY ${SUPERMARKET_CONTENT_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/supermarket/content
    PATTERN ".*" EXCLUDE
    PATTERN "CMakeFiles" EXCLUDE
    PATTERN "*.cmake" EXCLUDE
    PATTERN "CTestTestfile.cmake" EXCLUDE)
install(DIRECTORY ${SUPERMARKET_CONTENT_DIR}/licences/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/supermarket/licences)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/supermarket.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SUPERMARKET_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${SUPERMARKET_ICON_SIZE}x${SUPERMARKET_ICON_SIZE}/apps)
