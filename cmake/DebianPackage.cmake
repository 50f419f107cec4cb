# `make package`: the Debian package kalvio_<version>_<arch>.deb of what the
# install rules put under /usr.  Library dependencies come from
# dpkg-shlibdeps (run by DebianShlibdeps.cmake); the font and Qt's
# translations are named here, since the program only finds them at run time.
include(GNUInstallDirs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kalvio project <kalvio@kalvio.jp>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kalvio.jp/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese personal finance calculator")
set(CPACK_PACKAGE_DESCRIPTION
    "Kalvio computes loan repayment, pension, savings and interest tables to the yen\n"
    "for Japanese-speaking users: ten calculation modes, up to 999 periods with five\n"
    "totals, a day count, copy for a spreadsheet and printing; and a housing loan\n"
    "planner with bonus payments, rate changes and prepayments compared side by\n"
    "side.  kalvio-cli runs the same calculations from the command line.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# The only shared objects, the chart and planner plugins in /usr/lib/kalvio,
# are private and loaded by their paths: no shlibs entry and no ldconfig calls, which CPack's own
# dependency scan would add to postinst and postrm.  Our scan instead.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianShlibdeps.cmake)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# What Debian expects of every package: the copyright file and a changelog.
set(kalvio_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/kalvio)
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${kalvio_doc_dir})
set(kalvio_changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${kalvio_changelog}
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/debian/changelog > ${kalvio_changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog
  VERBATIM)
add_custom_target(kalvio_changelog ALL DEPENDS ${kalvio_changelog})
install(FILES ${kalvio_changelog} DESTINATION ${kalvio_doc_dir})

include(CPack)
