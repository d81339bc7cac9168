# Makes the Windows installer from the release zip's files (see WindowsInstaller.cmake):
#   cmake -DZIP=... -DNAME=... -DOUTFILE=...-setup.exe -DSCRIPT=quarvel.nsi -DICON=quarvel.ico
#         -DVERSION=1.5 -DVERSION4=1.5.0.0 -DMAKENSIS=makensis -P MakeWindowsInstaller.cmake
get_filename_component(out_dir "${OUTFILE}" DIRECTORY)
set(work "${out_dir}/installer-stage")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
# Exactly what the zip holds: it is unpacked, not staged anew.
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${ZIP}" WORKING_DIRECTORY "${work}"
                COMMAND_ERROR_IS_FATAL ANY)
set(stage "${work}/${NAME}")
if(NOT EXISTS "${stage}/quarvel.exe")
    message(FATAL_ERROR "${ZIP} holds no ${NAME}/quarvel.exe")
endif()

# What to install, and what the uninstaller removes: the same list, one line a file, then
# the folders from the deepest up (each removed only when it is empty).
file(GLOB_RECURSE files RELATIVE "${stage}" "${stage}/*")
list(SORT files)
set(install "")
set(remove "")
set(folders "")
set(current_folder "-")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    string(REPLACE "/" "\\" folder_windows "${folder}")
    string(REPLACE "/" "\\" file_windows "${file}")
    if(NOT folder STREQUAL current_folder)
        if(folder STREQUAL "")
            string(APPEND install "SetOutPath \"$INSTDIR\"\n")
        else()
            string(APPEND install "SetOutPath \"$INSTDIR\\${folder_windows}\"\n")
            set(up "${folder}")
            while(NOT up STREQUAL "")
                list(APPEND folders "${up}")
                get_filename_component(up "${up}" DIRECTORY)
            endwhile()
        endif()
        set(current_folder "${folder}")
    endif()
    string(APPEND install "File \"${stage}/${file}\"\n")
    string(APPEND remove "Delete \"$INSTDIR\\${file_windows}\"\n")
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" folder_windows "${folder}")
    string(APPEND remove "RMDir \"$INSTDIR\\${folder_windows}\"\n")
endforeach()
file(WRITE "${work}/files.nsh" "${install}")
file(WRITE "${work}/unfiles.nsh" "${remove}")

file(REMOVE "${OUTFILE}")
execute_process(
    COMMAND "${MAKENSIS}" -V2 -WX -DVERSION=${VERSION} -DVERSION4=${VERSION4}
            "-DFILES=${work}/files.nsh" "-DUNFILES=${work}/unfiles.nsh" "-DICON=${ICON}"
            "-DLICENSE=${stage}/LICENSE.txt" "-DOUTFILE=${OUTFILE}" "${SCRIPT}"
    COMMAND_ERROR_IS_FATAL ANY)
file(SIZE "${OUTFILE}" size)
math(EXPR kilobytes "${size} / 1024")
message(STATUS "${OUTFILE}: ${kilobytes} KB")
