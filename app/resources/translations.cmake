# Our supplement to Qt's Japanese catalogue, compiled with lrelease: beside
# the program in the build tree, in the data folder (share/kalvio) when
# installed, where the program finds it as it finds the help document.
set(kalvio_qt_ja_ts ${CMAKE_CURRENT_LIST_DIR}/translations/kalvio_qt_ja.ts)
set_source_files_properties(${kalvio_qt_ja_ts} PROPERTIES OUTPUT_LOCATION ${CMAKE_BINARY_DIR}/bin)
qt_add_lrelease(kalvio TS_FILES ${kalvio_qt_ja_ts} NO_GLOBAL_TARGET QM_FILES_OUTPUT_VARIABLE kalvio_qt_ja_qm
                OPTIONS -silent)
install(FILES ${kalvio_qt_ja_qm} DESTINATION ${kalvio_data_dir})
