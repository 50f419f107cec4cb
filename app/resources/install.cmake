# Installation: the program and its chart and planner libraries, the desktop
# entry, the scenario file's type and the icons where desktops look for them (kalvio-cli installs itself from cli/).

include(GNUInstallDirs)

# kalvio-cli installs itself from its own folder.
install(TARGETS kalvio RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The chart window's library, found by the program relative to its own folder.
install(TARGETS kalvio_chart LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/kalvio)
# So is the planner window's (返済プラン).
install(TARGETS kalvio_planner_window LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/kalvio)
# Their digests, checked before they are loaded, are taken from the files as
# installed: a package strips the libraries first.
foreach(kalvio_plugin kalvio-chart.so kalvio-planner.so)
  install(CODE "
    set(kalvio_installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/kalvio/${kalvio_plugin}\")
    execute_process(COMMAND \"\${CMAKE_COMMAND}\" -DLIBRARY=\${kalvio_installed}
                            -P \"${PROJECT_SOURCE_DIR}/app/chart/WriteLibraryDigest.cmake\" COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${kalvio_installed}.sha256\")
    message(STATUS \"Installing: \${kalvio_installed}.sha256\")
  ")
endforeach()

install(FILES ${CMAKE_CURRENT_LIST_DIR}/kalvio.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The scenario file's type, so that a double-clicked .kalvioplan opens in the planner.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/kalvio-plan.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME kalvio.xml)

# The icon file is rendered from the same drawing code as the window's icon.
add_executable(kalvio_icon_png ${CMAKE_CURRENT_LIST_DIR}/icon/WriteIconPng.cpp
                               ${CMAKE_CURRENT_LIST_DIR}/AppPictures.cpp)
set_target_properties(kalvio_icon_png PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
target_include_directories(kalvio_icon_png PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(kalvio_icon_png PRIVATE kalvio_controls_logic Qt6::Gui)

# The sizes desktops look for in the hicolor theme, each drawn from the
# window's icon, and the scalable icon beside them.
set(kalvio_icon_sizes 16 22 24 32 48 64 128 256)
set(kalvio_icon_files)
foreach(kalvio_icon_size IN LISTS kalvio_icon_sizes)
  set(kalvio_icon_file ${CMAKE_CURRENT_BINARY_DIR}/icons/${kalvio_icon_size}/kalvio.png)
  add_custom_command(OUTPUT ${kalvio_icon_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${kalvio_icon_size}
    # Qt keeps a few allocations until exit; a sanitizer build must not fail on them here.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:kalvio_icon_png> ${kalvio_icon_file} ${kalvio_icon_size}
    DEPENDS kalvio_icon_png
    COMMENT "Rendering the desktop icon at ${kalvio_icon_size} x ${kalvio_icon_size}"
    VERBATIM)
  list(APPEND kalvio_icon_files ${kalvio_icon_file})
  install(FILES ${kalvio_icon_file}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${kalvio_icon_size}x${kalvio_icon_size}/apps)
endforeach()
add_custom_target(kalvio_desktop_icon ALL DEPENDS ${kalvio_icon_files})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icon/kalvio.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
