# The release for Windows: build-windows/quarvel-<version>-windows-x64.zip with the program,
# the converter under the names the program looks for, a read-me, every part's licence and the
# list of the sources used. Made with the program (target windows_zip) when the converter for
# Windows is laid out.
set(QUARVEL_ZIP_NAME quarvel-${PROJECT_VERSION}-windows-x64)
set(QUARVEL_ZIP ${CMAKE_BINARY_DIR}/${QUARVEL_ZIP_NAME}.zip)

function(quarvel_add_windows_zip)
    if(NOT EXISTS "${QUARVEL_WINDOWS_CONVERTER}/bin/ffmpeg.exe")
        return()
    endif()
    # The Qt that is linked in, from the toolchain file's prefix.
    get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
    set(QUARVEL_QT_VERSION ${Qt6_VERSION})
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in
                   ${CMAKE_BINARY_DIR}/zip-README.txt NEWLINE_STYLE CRLF @ONLY)
    add_custom_command(OUTPUT ${QUARVEL_ZIP}
        COMMAND ${CMAKE_COMMAND} -DZIP=${QUARVEL_ZIP} -DNAME=${QUARVEL_ZIP_NAME}
                -DPROGRAM=$<TARGET_FILE:quarvel> -DCONVERTER=${QUARVEL_WINDOWS_CONVERTER}
                -DQT_PREFIX=${qt_prefix} -DREADME=${CMAKE_BINARY_DIR}/zip-README.txt
                -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
                -DSTRIP=${CMAKE_STRIP} -P ${PROJECT_SOURCE_DIR}/cmake/MakeWindowsZip.cmake
        DEPENDS quarvel ${PROJECT_SOURCE_DIR}/cmake/MakeWindowsZip.cmake
                ${CMAKE_BINARY_DIR}/zip-README.txt ${QUARVEL_WINDOWS_CONVERTER}/.complete
        COMMENT "Making ${QUARVEL_ZIP_NAME}.zip"
        VERBATIM)
    add_custom_target(windows_zip ALL DEPENDS ${QUARVEL_ZIP})
endfunction()
