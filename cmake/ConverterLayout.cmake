# Lays the converter out beside the program under the names the program looks for:
# "Quarvel.dll" is the FFmpeg executable, "QuarvelProbe.dll" the ffprobe beside it, and each
# library name stands for the library of that FFmpeg build. On Linux they are links to the system's FFmpeg and the libraries it
# loads; QUARVEL_FFMPEG chooses another FFmpeg build. On Windows they are copies of the
# converter built by scripts/setup-windows-ffmpeg.sh (QUARVEL_WINDOWS_CONVERTER), whose DLLs
# already carry the names the program checks for.

set(QUARVEL_WINDOWS_CONVERTER "" CACHE PATH
    "Windows: the converter's prefix (scripts/setup-windows-ffmpeg.sh), whose bin/ is laid out")

find_program(QUARVEL_FFMPEG_DEFAULT ffmpeg)
set(QUARVEL_FFMPEG "${QUARVEL_FFMPEG_DEFAULT}" CACHE FILEPATH
    "FFmpeg executable (built with libxvid) laid out as the converter beside the program")

# The links as pairs "name=target": the libraries by the names the loader finds them under
# (their sonames, such as /lib/x86_64-linux-gnu/libavcodec.so.59), which stay in place when
# Debian upgrades a library within its soname.
function(quarvel_converter_links result)
    set(links "Quarvel.dll=${QUARVEL_FFMPEG}")
    # The probe is the ffprobe of the same build, beside its ffmpeg (Debian's ffmpeg package
    # holds both).
    get_filename_component(ffmpeg_folder "${QUARVEL_FFMPEG}" DIRECTORY)
    if(EXISTS "${ffmpeg_folder}/ffprobe")
        list(APPEND links "QuarvelProbe.dll=${ffmpeg_folder}/ffprobe")
    else()
        message(WARNING "No ffprobe beside ${QUARVEL_FFMPEG}; QuarvelProbe.dll is not laid out "
                        "and conversions will be refused")
    endif()
    execute_process(COMMAND ldd "${QUARVEL_FFMPEG}" OUTPUT_VARIABLE loaded ERROR_QUIET)
    foreach(library avcodec avdevice avfilter avformat avutil swscale xvidcore)
        string(REGEX MATCH "lib${library}\\.so[.0-9]* => ([^ \n]+)" found "${loaded}")
        if(found)
            list(APPEND links "${library}.dll=${CMAKE_MATCH_1}")
        else()
            message(WARNING "${QUARVEL_FFMPEG} does not load lib${library}; "
                            "${library}.dll is not laid out and conversions will be refused")
        endif()
    endforeach()
    set(${result} "${links}" PARENT_SCOPE)
endfunction()

# Lays the converter out in folder; with INSTALL_DIR, also when installing, in that folder
# (relative to the install prefix).
function(quarvel_lay_out_converter folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "INSTALL_DIR" "")
    file(MAKE_DIRECTORY "${folder}")
    if(WIN32)
        quarvel_lay_out_windows_converter("${folder}")
        return()
    endif()
    if(NOT EXISTS "${QUARVEL_FFMPEG}")
        message(WARNING "No FFmpeg found (QUARVEL_FFMPEG); the program will report missing files")
        return()
    endif()
    quarvel_converter_links(links)
    foreach(link IN LISTS links)
        string(REPLACE "=" ";" pair "${link}")
        list(GET pair 0 name)
        list(GET pair 1 target)
        file(CREATE_LINK "${target}" "${folder}/${name}" SYMBOLIC)
        if(arg_INSTALL_DIR)
            # Within one top-level folder the link is relative, between two it is absolute, as
            # Debian's policy asks (/usr/bin/ffmpeg relative, /lib/... absolute).
            install(CODE "
                set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${arg_INSTALL_DIR}\")
                set(target \"${target}\")
                string(REGEX MATCH \"^/[^/]*\" target_top \"\${target}\")
                string(REGEX MATCH \"^/[^/]*\" folder_top \"\${CMAKE_INSTALL_PREFIX}\")
                if(target_top STREQUAL folder_top)
                    file(RELATIVE_PATH target
                         \"\${CMAKE_INSTALL_PREFIX}/${arg_INSTALL_DIR}\" \"\${target}\")
                endif()
                file(MAKE_DIRECTORY \"\${folder}\")
                file(CREATE_LINK \"\${target}\" \"\${folder}/${name}\" SYMBOLIC)
                message(STATUS \"Installing: \${folder}/${name} -> \${target}\")")
        endif()
    endforeach()
endfunction()

# Windows: ffmpeg.exe becomes Quarvel.dll, ffprobe.exe QuarvelProbe.dll, and every DLL of the
# build is copied beside them.
function(quarvel_lay_out_windows_converter folder)
    set(bin "${QUARVEL_WINDOWS_CONVERTER}/bin")
    if(NOT QUARVEL_WINDOWS_CONVERTER OR NOT EXISTS "${bin}/ffmpeg.exe")
        message(STATUS "No converter for Windows (QUARVEL_WINDOWS_CONVERTER): copy ffmpeg.exe "
                       "as Quarvel.dll, ffprobe.exe as QuarvelProbe.dll and their DLLs into "
                       "${folder}")
        return()
    endif()
    if(NOT EXISTS "${bin}/ffprobe.exe")
        message(FATAL_ERROR "The converter in ${bin} has no ffprobe.exe: build it again with "
                            "scripts/setup-windows-ffmpeg.sh")
    endif()
    configure_file("${bin}/ffmpeg.exe" "${folder}/Quarvel.dll" COPYONLY)
    configure_file("${bin}/ffprobe.exe" "${folder}/QuarvelProbe.dll" COPYONLY)
    file(GLOB dlls "${bin}/*.dll")
    file(COPY ${dlls} DESTINATION "${folder}")
    foreach(library avcodec avdevice avfilter avformat avutil swscale xvidcore)
        if(NOT EXISTS "${bin}/${library}.dll")
            message(FATAL_ERROR "The converter in ${bin} has no ${library}.dll")
        endif()
    endforeach()
endfunction()
