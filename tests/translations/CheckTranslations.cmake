# Fails when a translation file is not up to date with the code (a text marked in the code that
# the file lacks, or an entry the code no longer has), when an entry is unfinished, or when a
# text the user reads is written in the code without being marked for translation.
#   cmake -DLUPDATE=... -DPROJECT_IN=... -DSOURCE_DIR=... -DWORK=... -DTS_FILES="a.ts;b.ts"
#         -DLUPDATE_OPTIONS="..." -P CheckTranslations.cmake
set(problems)

# lupdate run over copies: the copies differ from the files exactly where the files are stale.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT_IN} -DOUT_FILE=${WORK}/project.json
                        -P ${GENERATE_PROJECT} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "could not make lupdate's project file from ${PROJECT_IN}")
endif()
set(copies)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${WORK}/${name})
    list(APPEND copies ${WORK}/${name})
endforeach()
separate_arguments(options UNIX_COMMAND "${LUPDATE_OPTIONS}")
execute_process(COMMAND ${LUPDATE} -project ${WORK}/project.json ${options} -ts ${copies}
                RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
if(failed)
    message(FATAL_ERROR "lupdate failed")
endif()
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(READ ${ts} committed)
    file(READ ${WORK}/${name} updated)
    if(NOT committed STREQUAL updated)
        list(APPEND problems "${name} is not up to date with the code (cmake --build build --target update_translations, then translate what is new)")
    endif()
    foreach(kind unfinished vanished obsolete)
        string(REGEX MATCHALL "<translation type=\"${kind}\"" found "${committed}")
        list(LENGTH found count)
        if(count GREATER 0)
            list(APPEND problems "${name}: ${count} ${kind} entries")
        endif()
    endforeach()
endforeach()

# Texts the user reads, written straight into a call that shows them: each must go through
# tr() (or Words::tr() in job/).
set(shown_calls "setText|setToolTip|setTitle|setAccessibleName|setAccessibleDescription|"
                "setWindowTitle|setPlaceholderText|ShowMessage|AddLogLine|Notify|SetProgressText|"
                "CancelCountdown|refuse|Line")
string(JOIN "" shown_calls ${shown_calls})
file(GLOB_RECURSE sources ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/job/*.cpp
     ${SOURCE_DIR}/job/*.h)
foreach(source IN LISTS sources)
    file(STRINGS ${source} lines)
    foreach(line IN LISTS lines)
        if(line MATCHES "(^|[^A-Za-z_])(${shown_calls})\\((QStringLiteral\\()?\"[^\"]*[A-Za-z][^\"]*\"")
            file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
            string(STRIP "${line}" line)
            list(APPEND problems "${shown}: a text not marked for translation: ${line}")
        endif()
    endforeach()
endforeach()

if(problems)
    list(JOIN problems "\n" problems)
    message(FATAL_ERROR "${problems}")
endif()
