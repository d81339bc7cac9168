# Prepares the Wine prefix that every Windows test of this build runs in. Wine does not pass
# QT_* variables from the Linux environment to Windows programs, so the Qt settings the tests
# need go into the prefix's own environment (HKCU\Environment), which Wine does pass:
#   cmake -DWINE=/usr/lib/wine/wine64 -DFONT_DIR=/usr/share/fonts/truetype/dejavu -P SetUpPrefix.cmake
function(set_prefix_variable name value)
    execute_process(
        COMMAND ${WINE} reg add "HKCU\\Environment" /v ${name} /t REG_SZ /d ${value} /f
        RESULT_VARIABLE result OUTPUT_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "wine reg add ${name} failed: ${result}")
    endif()
endfunction()

# The offscreen platform draws with FreeType from one font folder on Windows.
string(REPLACE "/" "\\" font_dir "Z:${FONT_DIR}")
set_prefix_variable(QT_QPA_PLATFORM offscreen)
set_prefix_variable(QT_QPA_FONTDIR "${font_dir}")
# Wine gives a test no console window, and without one Qt and QtTest log to the debugger.
set_prefix_variable(QT_FORCE_STDERR_LOGGING 1)
