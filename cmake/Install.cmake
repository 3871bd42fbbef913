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
set(SUPERMARKET_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${SUPERMARKET_ICON_SIZE}x${SUPERMARKET_ICON_SIZE}/apps)
# The entry names the program and the icon by full path, so that it works under any prefix, /opt too, where
# neither PATH nor the icon theme would find them. It is written at install time, when the prefix is known.
install(CODE "
    set(SUPERMARKET_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/supermarket\")
    set(SUPERMARKET_ICON_PATH \"\${CMAKE_INSTALL_PREFIX}/${SUPERMARKET_ICON_DIR}/supermarket.png\")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/supermarket.desktop.in ${CMAKE_BINARY_DIR}/supermarket.desktop @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/supermarket.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SUPERMARKET_ICON} DESTINATION ${SUPERMARKET_ICON_DIR})
