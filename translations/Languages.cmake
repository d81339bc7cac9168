# The languages the window speaks besides English; the program reads its list from the
# translations built into it.
set(QUARVEL_LANGUAGES de fr es it pt_BR ru pl zh_CN ja)
# How lupdate reads the code: job/'s Words::Later() marks a text as QT_TR_NOOP does.
set(QUARVEL_LUPDATE_OPTIONS -locations none -no-obsolete -tr-function-alias QT_TR_NOOP+=Later)
set(QUARVEL_TS_FILES)
foreach(language IN LISTS QUARVEL_LANGUAGES)
    list(APPEND QUARVEL_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/quarvel_${language}.ts)
endforeach()

# Qt's own translations of its dialogs and buttons, for the same languages. On Linux the
# program loads the system's; the Windows program carries them. Both are Debian's
# qt6-translations-l10n, whose .qm files are the same on every platform (the archive does not
# serve their source here).
set(QUARVEL_QT_TRANSLATIONS /usr/share/qt6/translations
    CACHE PATH "The folder of Qt's own qtbase_*.qm files, for the Windows program")
function(quarvel_add_qt_translations target)
    if(NOT WIN32)
        return()
    endif()
    set(files)
    foreach(language IN LISTS QUARVEL_LANGUAGES)
        list(APPEND files ${QUARVEL_QT_TRANSLATIONS}/qtbase_${language}.qm)
    endforeach()
    qt_add_resources(${target} "qt_translations" PREFIX "/qt-i18n" BASE ${QUARVEL_QT_TRANSLATIONS}
                     FILES ${files})
endfunction()
