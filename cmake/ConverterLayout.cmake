# Lays the converter out beside the program under the names the program looks for:
# "Quarvel.dll" is the FFmpeg executable, and each library name stands for the library of
# that FFmpeg build. On Linux they are links to the system's FFmpeg and the libraries it
# loads; QUARVEL_FFMPEG chooses another FFmpeg build.

find_program(QUARVEL_FFMPEG_DEFAULT ffmpeg)
set(QUARVEL_FFMPEG "${QUARVEL_FFMPEG_DEFAULT}" CACHE FILEPATH
    "FFmpeg executable (built with libxvid) laid out as the converter beside the program")

function(quarvel_lay_out_converter folder)
    file(MAKE_DIRECTORY "${folder}")
    if(WIN32)
        message(STATUS "Windows: copy ffmpeg.exe as Quarvel.dll and its DLLs into ${folder}")
        return()
    endif()
    if(NOT EXISTS "${QUARVEL_FFMPEG}")
        message(WARNING "No FFmpeg found (QUARVEL_FFMPEG); the program will report missing files")
        return()
    endif()
    file(CREATE_LINK "${QUARVEL_FFMPEG}" "${folder}/Quarvel.dll" SYMBOLIC)

    execute_process(COMMAND ldd "${QUARVEL_FFMPEG}" OUTPUT_VARIABLE loaded
                    RESULT_VARIABLE ldd_result ERROR_QUIET)
    foreach(library avcodec avdevice avfilter avformat avutil swscale xvidcore)
        string(REGEX MATCH "lib${library}\\.so[.0-9]* => ([^ \n]+)" found "${loaded}")
        if(found)
            file(CREATE_LINK "${CMAKE_MATCH_1}" "${folder}/${library}.dll" SYMBOLIC)
        else()
            message(WARNING "${QUARVEL_FFMPEG} does not load lib${library}; "
                            "${library}.dll is not laid out and conversions will be refused")
        endif()
    endforeach()
endfunction()
