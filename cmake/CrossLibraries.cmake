# Libraries for a cross build, taken from the build machine without
# downloading anything: the header-only ones from the host's include folder
# (through a folder of links, so a foreign C library never sees the host's
# /usr/include) and GoogleTest compiled from Debian's googletest sources.
set(KALVIO_HOST_INCLUDE /usr/include CACHE PATH "Where the host's Boost, nlohmann-json and CLI11 headers are")
set(KALVIO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian package googletest)")

set(host_headers ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${host_headers})
foreach(dir boost nlohmann CLI)
  if(NOT EXISTS ${KALVIO_HOST_INCLUDE}/${dir})
    message(FATAL_ERROR "${KALVIO_HOST_INCLUDE}/${dir} is missing (see tools/setup-deps)")
  endif()
  file(CREATE_LINK ${KALVIO_HOST_INCLUDE}/${dir} ${host_headers}/${dir} SYMBOLIC)
endforeach()

foreach(lib Boost::headers nlohmann_json::nlohmann_json CLI11::CLI11)
  string(MAKE_C_IDENTIFIER ${lib} name)
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${host_headers})
  add_library(${lib} ALIAS ${name})
endforeach()

if(NOT BUILD_TESTING)
  return()
endif()
if(NOT EXISTS ${KALVIO_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources are missing in ${KALVIO_GOOGLETEST_SOURCE} (see tools/setup-deps)")
endif()
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${KALVIO_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(lib gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${lib})
    add_library(GTest::${lib} ALIAS ${lib})
  endif()
endforeach()
