# The release for Windows: build-windows/quarvel-<version>-windows-x64.zip with the program,
# the converter under the names the program looks for, a read-me, every part's licence and the
# list of the sources used. Made with the program (target windows_zip) when the converter for
# Windows is laid out.
set(QUARVEL_ZIP_NAME quarvel-${PROJECT_VERSION}-windows-x64)

# The version in the four numbers Windows' file properties and manifests take (1.5.0.0), and
# in the version resource's form (1,5,0,0).
set(version_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR})
foreach(part IN ITEMS PATCH TWEAK)
    if(PROJECT_VERSION_${part} STREQUAL "")
        list(APPEND version_parts 0)
    else()
        list(APPEND version_parts ${PROJECT_VERSION_${part}})
    endif()
endforeach()
list(JOIN version_parts "." QUARVEL_VERSION_DOTS)
list(JOIN version_parts "," QUARVEL_VERSION_COMMAS)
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

# The installer: build-windows/quarvel-<version>-windows-x64-setup.exe, made by Debian's NSIS
# from exactly the zip's files (target windows_installer, part of the normal build where
# makensis is installed).
set(QUARVEL_INSTALLER ${CMAKE_BINARY_DIR}/${QUARVEL_ZIP_NAME}-setup.exe)

function(quarvel_add_windows_installer)
    if(NOT TARGET windows_zip)
        return()
    endif()
    find_program(QUARVEL_MAKENSIS makensis)
    if(NOT QUARVEL_MAKENSIS)
        message(STATUS "makensis not found (package nsis): no Windows installer")
        return()
    endif()
    set(script ${PROJECT_SOURCE_DIR}/packaging/windows/quarvel.nsi)
    add_custom_command(OUTPUT ${QUARVEL_INSTALLER}
        COMMAND ${CMAKE_COMMAND} -DZIP=${QUARVEL_ZIP} -DNAME=${QUARVEL_ZIP_NAME}
                -DOUTFILE=${QUARVEL_INSTALLER} -DSCRIPT=${script}
                -DICON=${PROJECT_SOURCE_DIR}/assets/quarvel.ico -DVERSION=${PROJECT_VERSION}
                -DVERSION4=${QUARVEL_VERSION_DOTS} -DMAKENSIS=${QUARVEL_MAKENSIS}
                -P ${PROJECT_SOURCE_DIR}/cmake/MakeWindowsInstaller.cmake
        DEPENDS ${QUARVEL_ZIP} ${script} ${PROJECT_SOURCE_DIR}/cmake/MakeWindowsInstaller.cmake
                ${PROJECT_SOURCE_DIR}/assets/quarvel.ico
        COMMENT "Making ${QUARVEL_ZIP_NAME}-setup.exe"
        VERBATIM)
    add_custom_target(windows_installer ALL DEPENDS ${QUARVEL_INSTALLER})
endfunction()
