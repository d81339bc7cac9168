# The Windows installer under Wine, in a prefix of its own made afresh: installed silently for
# the current user and for all users, what it registers, the installed program's file
# properties and a conversion with its converter, an upgrade over an older version, and an
# uninstall that leaves nothing of the program and everything of its user.
#   cmake -DWINE=wine64 -DWINESERVER=wineserver -DPREFIX=<folder> -DINSTALLER=<setup.exe>
#         -DZIP=<zip> -DNAME=<zip's folder> -DVERSION=1.5 -DMAKENSIS=makensis -DSCRIPT=<nsi>
#         -DICON=<ico> -DFILE_VERSION=<file_version.exe> -DFFMPEG_TEST=<FfmpegTest.exe>
#         -DSETUP_PREFIX=<SetUpPrefix.cmake> -DFONT_DIR=<fonts> -P InstallerTest.cmake
# The environment names WINEPREFIX=<PREFIX>.
cmake_minimum_required(VERSION 3.19)
# Without winemenubuilder the shortcut and the "Open with" entries stay in the prefix instead
# of reaching this machine's own desktop; without Mono and Gecko nothing asks to install them.
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=;winemenubuilder.exe=d")

string(TIMESTAMP started "%s")
function(stage name)
    string(TIMESTAMP now "%s")
    math(EXPR elapsed "${now} - ${started}")
    message(STATUS "${elapsed} s: ${name}")
endfunction()

function(fail)
    string(JOIN "" text ${ARGN})
    message(FATAL_ERROR "${text}")
endfunction()

# Runs a Windows program to its end; its exit code and output in <out>_code and <out>.
function(run_wine out)
    execute_process(COMMAND ${WINE} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors)
    set(${out} "${output}${errors}" PARENT_SCOPE)
    set(${out}_code "${code}" PARENT_SCOPE)
endfunction()

# Waits until every process of the prefix has ended (an uninstaller runs on as a copy of
# itself after the one started returns), so that the registry is on disk too.
function(wait_for_prefix)
    execute_process(COMMAND ${WINESERVER} -w RESULT_VARIABLE code)
endfunction()

function(expect_contains text what)
    string(FIND "${text}" "${what}" at)
    if(at EQUAL -1)
        fail("Expected \"${what}\" in:\n${text}")
    endif()
endfunction()

function(expect_lacks text what)
    string(FIND "${text}" "${what}" at)
    if(NOT at EQUAL -1)
        fail("Did not expect \"${what}\" in:\n${text}")
    endif()
endfunction()

# A registry key as reg.exe prints it, subkeys included; "" when it is not there.
function(query_key out key)
    run_wine(result reg query "${key}" /s)
    if(result_code EQUAL 0)
        set(${out} "${result}" PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

# The values of one key in a dump of "reg query KEY /s": the lines after its name, up to the
# blank line; "" when the key is not there.
function(key_values out dump key)
    string(FIND "${dump}" "\n${key}\n" at)
    if(at EQUAL -1)
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    string(LENGTH "\n${key}\n" length)
    math(EXPR start "${at} + ${length}")
    string(SUBSTRING "${dump}" ${start} -1 rest)
    string(FIND "${rest}" "\n\n" end)
    if(NOT end EQUAL -1)
        string(SUBSTRING "${rest}" 0 ${end} rest)
    endif()
    set(${out} "${rest}" PARENT_SCOPE)
endfunction()

# Runs the installer with ARGN and checks what it left: exactly the installed files in folder,
# and the shortcut in menu.
function(install_and_check who folder menu)
    run_wine(result "${INSTALLER}" ${ARGN})
    if(NOT result_code EQUAL 0)
        fail("The installer failed for ${who} (${result_code}): ${result}")
    endif()
    list_files(found "${folder}")
    if(NOT found STREQUAL installed_files)
        fail("Installed for ${who}:\n  ${found}\nexpected:\n  ${installed_files}")
    endif()
    if(NOT EXISTS "${menu}/Quarvel.lnk")
        fail("No Start-menu shortcut in ${menu}")
    endif()
endfunction()

# Every file under folder, relative to it, sorted.
function(list_files out folder)
    file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${folder}" "${folder}/*")
    list(SORT found)
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(classes_avi "HKCU\\Software\\Classes\\.avi")
set(uninstall_key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quarvel")

stage("a fresh prefix")
# --- A fresh prefix, with the settings the window tests need, and another program's "Open
# with" entry and default program for .avi, which the installer must leave as they are.
execute_process(COMMAND ${WINESERVER} -k ERROR_QUIET)
file(REMOVE_RECURSE "${PREFIX}")
get_filename_component(prefix_parent "${PREFIX}" DIRECTORY)
file(MAKE_DIRECTORY "${prefix_parent}")
execute_process(COMMAND ${CMAKE_COMMAND} -DWINE=${WINE} -DFONT_DIR=${FONT_DIR}
                        -P ${SETUP_PREFIX} COMMAND_ERROR_IS_FATAL ANY)
run_wine(seeded reg add "${classes_avi}" /ve /d "OtherPlayer.avi" /f)
run_wine(seeded reg add "${classes_avi}\\OpenWithProgids" /v "OtherPlayer.avi" /d "1" /f)
if(NOT seeded_code EQUAL 0)
    fail("reg add failed: ${seeded}")
endif()

file(GLOB user_dirs LIST_DIRECTORIES true "${PREFIX}/drive_c/users/*")
list(FILTER user_dirs EXCLUDE REGEX "/Public$")
list(GET user_dirs 0 user_dir)
get_filename_component(user "${user_dir}" NAME)
set(per_user_folder "${user_dir}/AppData/Local/Programs/Quarvel")
set(per_user_menu "${user_dir}/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
set(all_users_folder "${PREFIX}/drive_c/Program Files/Quarvel")
set(all_users_menu "${PREFIX}/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs")

# What the zip holds is what is installed, plus the uninstaller.
set(zip_list "${PREFIX}/../installer-zip")
file(REMOVE_RECURSE "${zip_list}")
file(MAKE_DIRECTORY "${zip_list}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${ZIP}" WORKING_DIRECTORY "${zip_list}"
                COMMAND_ERROR_IS_FATAL ANY)
list_files(zip_files "${zip_list}/${NAME}")
set(installed_files ${zip_files} uninstall.exe)
list(SORT installed_files)

stage("the older version")
# --- An older version first, with a file the new one does not have: the same script with
# an older version number and two files.
set(old "${PREFIX}/../installer-old")
file(REMOVE_RECURSE "${old}")
file(MAKE_DIRECTORY "${old}")
file(WRITE "${old}/only-in-1.0.dll" "old")
file(WRITE "${old}/files.nsh"
     "SetOutPath \"$INSTDIR\"\nFile \"${old}/only-in-1.0.dll\"\nFile \"${zip_list}/${NAME}/README.txt\"\n")
file(WRITE "${old}/unfiles.nsh"
     "Delete \"$INSTDIR\\only-in-1.0.dll\"\nDelete \"$INSTDIR\\README.txt\"\n")
execute_process(
    COMMAND ${MAKENSIS} -V1 -DVERSION=1.0 -DVERSION4=1.0.0.0 "-DFILES=${old}/files.nsh"
            "-DUNFILES=${old}/unfiles.nsh" "-DICON=${ICON}"
            "-DLICENSE=${zip_list}/${NAME}/LICENSE.txt" "-DOUTFILE=${old}/setup-1.0.exe"
            "${SCRIPT}"
    COMMAND_ERROR_IS_FATAL ANY)
run_wine(result "${old}/setup-1.0.exe" /S /CurrentUser)
if(NOT result_code EQUAL 0 OR NOT EXISTS "${per_user_folder}/only-in-1.0.dll")
    fail("The older version did not install (${result_code}): ${result}")
endif()

stage("this version over it")
# --- This version over it, for the current user.
install_and_check("the current user" "${per_user_folder}" "${per_user_menu}" /S /CurrentUser)
if(EXISTS "${all_users_folder}")
    fail("A current-user installation wrote to ${all_users_folder}")
endif()

query_key(entry "HKCU\\${uninstall_key}")
foreach(value IN ITEMS "DisplayName    REG_SZ    Quarvel" "DisplayVersion    REG_SZ    ${VERSION}"
                       "Publisher    REG_SZ    Quarvel developers" "EstimatedSize    REG_DWORD"
                       "UninstallString    REG_SZ    \"C:\\users\\" "\\uninstall.exe\""
                       "QuietUninstallString" "/S" "DisplayIcon" "InstallLocation")
    expect_contains("${entry}" "${value}")
endforeach()
# One dump of the user's classes: each reg.exe run costs a second or so.
query_key(classes "HKCU\\Software\\Classes")
string(REPLACE "\r" "" classes "${classes}")
set(classes_root "HKEY_CURRENT_USER\\Software\\Classes")
key_values(avi "${classes}" "${classes_root}\\.avi")
expect_contains("${avi}" "(Default)    REG_SZ    OtherPlayer.avi")
key_values(avi_list "${classes}" "${classes_root}\\.avi\\OpenWithProgids")
expect_contains("${avi_list}" "OtherPlayer.avi    REG_SZ")
expect_contains("${avi_list}" "Quarvel.Video    REG_NONE")
key_values(command "${classes}" "${classes_root}\\Quarvel.Video\\shell\\open\\command")
expect_contains("${command}" "\\quarvel.exe\" \"%1\"")
key_values(application "${classes}" "${classes_root}\\Applications\\quarvel.exe")
expect_contains("${application}" "FriendlyAppName    REG_SZ    Quarvel")
key_values(types "${classes}" "${classes_root}\\Applications\\quarvel.exe\\SupportedTypes")
foreach(extension IN ITEMS .avi .mp4 .wmv .mov .rm .mkv)
    expect_contains("${types}" "    ${extension}    REG_SZ")
    key_values(kind "${classes}" "${classes_root}\\${extension}\\OpenWithProgids")
    expect_contains("${kind}" "Quarvel.Video")
endforeach()

stage("file properties")
# The file properties, as Explorer reads them.
run_wine(properties "${FILE_VERSION}" "${per_user_folder}/quarvel.exe")
foreach(line IN ITEMS "Fixed=${VERSION}.0.0" "ProductName=Quarvel" "ProductVersion=${VERSION}"
                      "FileVersion=${VERSION}" "FileDescription=Quarvel video converter"
                      "CompanyName=Quarvel developers" "LegalCopyright=Copyright (C) 2026"
                      "Icon=yes" "PerMonitorV2" "<longPathAware" ">true</longPathAware>"
                      "Microsoft.Windows.Common-Controls" "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"
                      "asInvoker")
    expect_contains("${properties}" "${line}")
endforeach()

stage("a conversion")
# The installed converter converts an Xvid AVI to MP4 through the window.
set(ENV{QUARVEL_TEST_PROGRAM_DIR} "C:/users/${user}/AppData/Local/Programs/Quarvel")
run_wine(converted "${FFMPEG_TEST}" "xvidToEveryKind:MP4")
unset(ENV{QUARVEL_TEST_PROGRAM_DIR})
if(NOT converted_code EQUAL 0)
    fail("The installed program did not convert (${converted_code}):\n${converted}")
endif()
expect_contains("${converted}" "PASS   : FfmpegTest::xvidToEveryKind(MP4)")

stage("uninstall")
# --- Uninstalled the way Apps & features does it silently. A file the user converted into
# the program's folder (its output folder by default) stays, and so does that folder.
file(WRITE "${per_user_folder}/clip.mp4" "a converted clip")
run_wine(result "${per_user_folder}/uninstall.exe" /S)
wait_for_prefix()
list_files(left "${per_user_folder}")
if(NOT left STREQUAL "clip.mp4")
    fail("After uninstalling, the program's folder holds: ${left}")
endif()
if(EXISTS "${per_user_menu}/Quarvel.lnk")
    fail("The Start-menu shortcut is left")
endif()
file(READ "${PREFIX}/user.reg" user_registry)
string(TOLOWER "${user_registry}" user_registry)
expect_lacks("${user_registry}" "quarvel")
query_key(classes "HKCU\\Software\\Classes")
string(REPLACE "\r" "" classes "${classes}")
key_values(avi "${classes}" "${classes_root}\\.avi")
expect_contains("${avi}" "(Default)    REG_SZ    OtherPlayer.avi")
key_values(avi_list "${classes}" "${classes_root}\\.avi\\OpenWithProgids")
expect_contains("${avi_list}" "OtherPlayer.avi    REG_SZ")

stage("all users")
# --- For all users: elevated (as everything is under Wine), the default.
install_and_check("all users" "${all_users_folder}" "${all_users_menu}" /S)
query_key(entry "HKLM\\${uninstall_key}")
expect_contains("${entry}" "InstallLocation    REG_SZ    C:\\Program Files\\Quarvel")
query_key(kind "HKLM\\Software\\Classes\\.mp4\\OpenWithProgids")
expect_contains("${kind}" "Quarvel.Video")
run_wine(result "${all_users_folder}/uninstall.exe" /S)
wait_for_prefix()
if(EXISTS "${all_users_folder}" OR EXISTS "${all_users_menu}/Quarvel.lnk")
    fail("Uninstalling for all users left the folder or the shortcut")
endif()
file(READ "${PREFIX}/system.reg" system_registry)
string(TOLOWER "${system_registry}" system_registry)
expect_lacks("${system_registry}" "quarvel")
stage("done")
message(STATUS "Installed, converted, upgraded and uninstalled for the current user and for all users")
