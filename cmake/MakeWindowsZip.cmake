# Makes the Windows release zip (see WindowsZip.cmake):
#   cmake -DZIP=... -DNAME=... -DPROGRAM=quarvel.exe -DCONVERTER=<prefix> -DQT_PREFIX=<prefix>
#         -DREADME=... -DSOURCE_DIR=... -DVERSION=... -DSTRIP=... -P MakeWindowsZip.cmake
get_filename_component(zip_dir "${ZIP}" DIRECTORY)
set(stage "${zip_dir}/zip-stage/${NAME}")
file(REMOVE_RECURSE "${zip_dir}/zip-stage")
file(MAKE_DIRECTORY "${stage}/licenses")

# The program, and the converter under the contract's names.
file(COPY "${PROGRAM}" DESTINATION "${stage}")
execute_process(COMMAND "${STRIP}" "${stage}/quarvel.exe" COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE "${CONVERTER}/bin/ffmpeg.exe" "${stage}/Quarvel.dll")
file(COPY_FILE "${CONVERTER}/bin/ffprobe.exe" "${stage}/QuarvelProbe.dll")
file(GLOB dlls "${CONVERTER}/bin/*.dll")
file(COPY ${dlls} DESTINATION "${stage}")

file(COPY_FILE "${README}" "${stage}/README.txt")
file(COPY_FILE "${SOURCE_DIR}/LICENSE" "${stage}/LICENSE.txt")

# Every part's licence: the converter's parts, Qt, and the MinGW-w64 runtime that is linked
# into the programs (GCC's runtime with its exception, the C runtime and winpthreads).
file(GLOB converter_licenses "${CONVERTER}/licenses/*")
file(GLOB qt_licenses "${QT_PREFIX}/licenses/*")
if(NOT converter_licenses OR NOT qt_licenses)
    message(FATAL_ERROR "No licence texts in ${CONVERTER}/licenses or ${QT_PREFIX}/licenses")
endif()
file(COPY ${converter_licenses} DESTINATION "${stage}/licenses")
file(MAKE_DIRECTORY "${stage}/licenses/qt")
file(COPY ${qt_licenses} DESTINATION "${stage}/licenses/qt")
# Qt's own translations, built into quarvel.exe.
file(COPY_FILE /usr/share/doc/qt6-translations-l10n/copyright
     "${stage}/licenses/qt/qt6-translations-copyright.txt")
file(COPY_FILE /usr/share/doc/gcc-mingw-w64-base/copyright
     "${stage}/licenses/mingw-w64-gcc-runtime-copyright.txt")
file(COPY_FILE /usr/share/doc/mingw-w64-common/copyright
     "${stage}/licenses/mingw-w64-runtime-copyright.txt")

# Which sources, and where to get them.
execute_process(
    COMMAND dpkg-query -W "-f=- Debian package \${Package} version \${Version} (source \${source:Package})\n"
            mingw-w64-common gcc-mingw-w64-x86-64-posix-runtime
    OUTPUT_VARIABLE mingw COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND dpkg-query -W "-f=Debian package \${Package} version \${Version} (source \${source:Package}), its .qm files"
            qt6-translations-l10n
    OUTPUT_VARIABLE qt_translations COMMAND_ERROR_IS_FATAL ANY)
file(READ "${CONVERTER}/SOURCES.txt" converter_sources)
file(READ "${QT_PREFIX}/SOURCE.txt" qt_source)
file(WRITE "${stage}/SOURCES.txt"
    "Quarvel ${VERSION} for Windows was built from these sources.\n\n"
    "Quarvel ${VERSION} itself: the source of this release, from http://quarvel.example/.\n\n"
    "Qt (linked into quarvel.exe): ${qt_source}\n"
    "Qt's translations (built into quarvel.exe): ${qt_translations}\n\n"
    "The MinGW-w64 runtime (linked into the programs):\n${mingw}\n"
    "${converter_sources}")
file(GLOB_RECURSE texts "${stage}/*.txt")
foreach(text IN LISTS texts)
    file(READ "${text}" content)
    string(REPLACE "\r\n" "\n" content "${content}")
    string(REPLACE "\n" "\r\n" content "${content}")
    file(WRITE "${text}" "${content}")
endforeach()

file(REMOVE "${ZIP}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${ZIP}" --format=zip "${NAME}"
                WORKING_DIRECTORY "${zip_dir}/zip-stage" COMMAND_ERROR_IS_FATAL ANY)
file(SIZE "${ZIP}" size)
math(EXPR kilobytes "${size} / 1024")
message(STATUS "${ZIP}: ${kilobytes} KB")
