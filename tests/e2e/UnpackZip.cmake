# Unpacks the Windows release zip afresh into FOLDER, and empties KEPT, where the Windows
# end-to-end test leaves its outputs for Linux's ffprobe:
#   cmake -DZIP=... -DFOLDER=... -DKEPT=... -P UnpackZip.cmake
file(REMOVE_RECURSE "${FOLDER}" "${KEPT}")
file(MAKE_DIRECTORY "${FOLDER}" "${KEPT}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${ZIP}" WORKING_DIRECTORY "${FOLDER}"
                COMMAND_ERROR_IS_FATAL ANY)
