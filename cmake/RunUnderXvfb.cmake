# Runs a test program on a virtual X server (xvfb-run), for the tests that need
# a real X server rather than Qt's offscreen platform.  A missing xvfb-run is
# a failure that says what to install, never a skipped test.
#   cmake -DPROGRAM=<test program> [-DSCREEN=WxHxD] -P RunUnderXvfb.cmake
if(NOT PROGRAM)
  message(FATAL_ERROR "RunUnderXvfb: PROGRAM is not set")
endif()
if(NOT SCREEN)
  set(SCREEN 1024x768x24)
endif()
find_program(xvfb_run xvfb-run)
if(NOT xvfb_run)
  message(FATAL_ERROR "xvfb-run is not installed, so ${PROGRAM} cannot run on a virtual X server: "
                      "install the Debian packages xvfb and xauth (`make deps` does)")
endif()
execute_process(COMMAND ${xvfb_run} -a -s "-screen 0 ${SCREEN}" ${PROGRAM} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} under xvfb-run failed: ${status}")
endif()
