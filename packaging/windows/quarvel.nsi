; The Windows installer: the release zip's files, a Start-menu shortcut, "Open with" for the
; videos the program converts, and an entry in Apps & features with an uninstaller. Made by
; cmake/MakeWindowsInstaller.cmake, which defines VERSION, VERSION4, STAGE (the unpacked zip),
; FILES and UNFILES (what to install and to remove, one line a file), ICON, LICENSE and OUTFILE.
;
; For the current user without administrator rights; for all users when run elevated, or
; with /AllUsers (which asks for elevation). /CurrentUser installs for the current user even
; when elevated. /S installs or uninstalls silently; /D=folder sets the folder.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS Win10

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include x64.nsh

!define PRODUCT "Quarvel"
!define PUBLISHER "Quarvel developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarvel"
!define PROGID "Quarvel.Video"
!define APP_KEY "Software\Classes\Applications\quarvel.exe"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}. GNU GPL, version 3 or later."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(StartText)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The installer speaks the user's language, English first where Windows' is none of these.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Japanese"

LangString StartText ${LANG_ENGLISH} "Start ${PRODUCT}"
LangString StartText ${LANG_GERMAN} "${PRODUCT} starten"
LangString StartText ${LANG_FRENCH} "Lancer ${PRODUCT}"
LangString StartText ${LANG_SPANISH} "Iniciar ${PRODUCT}"
LangString StartText ${LANG_ITALIAN} "Avvia ${PRODUCT}"
LangString StartText ${LANG_PORTUGUESEBR} "Iniciar o ${PRODUCT}"
LangString StartText ${LANG_RUSSIAN} "Запустить ${PRODUCT}"
LangString StartText ${LANG_POLISH} "Uruchom ${PRODUCT}"
LangString StartText ${LANG_SIMPCHINESE} "启动 ${PRODUCT}"
LangString StartText ${LANG_JAPANESE} "${PRODUCT} を起動"
LangString Needs64Bit ${LANG_ENGLISH} "${PRODUCT} needs 64-bit Windows."
LangString Needs64Bit ${LANG_GERMAN} "${PRODUCT} braucht 64-Bit-Windows."
LangString Needs64Bit ${LANG_FRENCH} "${PRODUCT} nécessite Windows 64 bits."
LangString Needs64Bit ${LANG_SPANISH} "${PRODUCT} necesita Windows de 64 bits."
LangString Needs64Bit ${LANG_ITALIAN} "${PRODUCT} richiede Windows a 64 bit."
LangString Needs64Bit ${LANG_PORTUGUESEBR} "O ${PRODUCT} precisa do Windows de 64 bits."
LangString Needs64Bit ${LANG_RUSSIAN} "Для ${PRODUCT} нужна 64-разрядная Windows."
LangString Needs64Bit ${LANG_POLISH} "${PRODUCT} wymaga 64-bitowego systemu Windows."
LangString Needs64Bit ${LANG_SIMPCHINESE} "${PRODUCT} 需要 64 位 Windows。"
LangString Needs64Bit ${LANG_JAPANESE} "${PRODUCT} には 64 ビット版 Windows が必要です。"
LangString ShortcutComment ${LANG_ENGLISH} "Convert Xvid AVI files to other kinds of video and sound, and videos to Xvid"
LangString ShortcutComment ${LANG_GERMAN} "Xvid-AVI-Dateien in andere Video- und Audioformate und Videos in Xvid umwandeln"
LangString ShortcutComment ${LANG_FRENCH} "Convertir des fichiers AVI Xvid en d'autres formats vidéo et audio, et des vidéos en Xvid"
LangString ShortcutComment ${LANG_SPANISH} "Convertir archivos AVI Xvid a otros formatos de vídeo y audio, y vídeos a Xvid"
LangString ShortcutComment ${LANG_ITALIAN} "Convertire file AVI Xvid in altri formati video e audio, e video in Xvid"
LangString ShortcutComment ${LANG_PORTUGUESEBR} "Converter arquivos AVI Xvid para outros formatos de vídeo e áudio, e vídeos para Xvid"
LangString ShortcutComment ${LANG_RUSSIAN} "Конвертировать файлы Xvid AVI в другие форматы видео и звука, а видео — в Xvid"
LangString ShortcutComment ${LANG_POLISH} "Konwertuj pliki Xvid AVI na inne formaty wideo i dźwięku, a filmy na Xvid"
LangString ShortcutComment ${LANG_SIMPCHINESE} "将 Xvid AVI 文件转换为其他视频和音频格式，并将视频转换为 Xvid"
LangString ShortcutComment ${LANG_JAPANESE} "Xvid AVI ファイルをほかの動画・音声形式に、動画を Xvid に変換"
LangString RemovingEarlier ${LANG_ENGLISH} "Removing the earlier version in $0"
LangString RemovingEarlier ${LANG_GERMAN} "Die frühere Version in $0 wird entfernt"
LangString RemovingEarlier ${LANG_FRENCH} "Suppression de la version précédente dans $0"
LangString RemovingEarlier ${LANG_SPANISH} "Quitando la versión anterior en $0"
LangString RemovingEarlier ${LANG_ITALIAN} "Rimozione della versione precedente in $0"
LangString RemovingEarlier ${LANG_PORTUGUESEBR} "Removendo a versão anterior em $0"
LangString RemovingEarlier ${LANG_RUSSIAN} "Удаление прежней версии в $0"
LangString RemovingEarlier ${LANG_POLISH} "Usuwanie wcześniejszej wersji z $0"
LangString RemovingEarlier ${LANG_SIMPCHINESE} "正在删除 $0 中的早期版本"
LangString RemovingEarlier ${LANG_JAPANESE} "$0 にある以前のバージョンを削除しています"
LangString VideoKind ${LANG_ENGLISH} "Video (${PRODUCT})"
LangString VideoKind ${LANG_GERMAN} "Video (${PRODUCT})"
LangString VideoKind ${LANG_FRENCH} "Vidéo (${PRODUCT})"
LangString VideoKind ${LANG_SPANISH} "Vídeo (${PRODUCT})"
LangString VideoKind ${LANG_ITALIAN} "Video (${PRODUCT})"
LangString VideoKind ${LANG_PORTUGUESEBR} "Vídeo (${PRODUCT})"
LangString VideoKind ${LANG_RUSSIAN} "Видео (${PRODUCT})"
LangString VideoKind ${LANG_POLISH} "Wideo (${PRODUCT})"
LangString VideoKind ${LANG_SIMPCHINESE} "视频 (${PRODUCT})"
LangString VideoKind ${LANG_JAPANESE} "動画 (${PRODUCT})"

; The kinds of video the program converts: "Open with" lists it for these, and never becomes
; anybody's default program for them.
!macro ForEachVideoExtension MACRO
    !insertmacro ${MACRO} ".avi"
    !insertmacro ${MACRO} ".divx"
    !insertmacro ${MACRO} ".mp4"
    !insertmacro ${MACRO} ".m4v"
    !insertmacro ${MACRO} ".mov"
    !insertmacro ${MACRO} ".wmv"
    !insertmacro ${MACRO} ".asf"
    !insertmacro ${MACRO} ".rm"
    !insertmacro ${MACRO} ".rmvb"
    !insertmacro ${MACRO} ".mkv"
    !insertmacro ${MACRO} ".webm"
    !insertmacro ${MACRO} ".flv"
    !insertmacro ${MACRO} ".mpg"
    !insertmacro ${MACRO} ".mpeg"
    !insertmacro ${MACRO} ".3gp"
!macroend

!macro OpenWithAdd EXT
    WriteRegNone SHCTX "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}"
    WriteRegStr SHCTX "${APP_KEY}\SupportedTypes" "${EXT}" ""
!macroend

; Only the program's own value goes; the key goes too if that leaves it with nothing at all,
; so another program's entries and the kind's default program stay as they are.
!macro OpenWithRemove EXT
    DeleteRegValue SHCTX "Software\Classes\${EXT}\OpenWithProgids" "${PROGID}"
    DeleteRegKey /ifempty SHCTX "Software\Classes\${EXT}\OpenWithProgids"
    DeleteRegKey /ifempty SHCTX "Software\Classes\${EXT}"
!macroend

Var AllUsers  ; "1" or ""

; All users: elevated, or asked for (and then elevation is requested from Windows).
Function ChooseMode
    UserInfo::GetAccountType
    Pop $0
    ${GetParameters} $1
    ; (testing the error flag clears it: each answer is kept in a register)
    ClearErrors
    ${GetOptions} $1 "/CurrentUser" $2
    StrCpy $3 "asked"
    IfErrors 0 +2
        StrCpy $3 ""
    ClearErrors
    ${GetOptions} $1 "/AllUsers" $2
    StrCpy $4 "asked"
    IfErrors 0 +2
        StrCpy $4 ""

    StrCpy $AllUsers ""
    ${If} $4 == "asked"
        ${If} $0 != "Admin"
            ; Windows asks for an administrator, and the elevated copy does the work.
            ExecShell "runas" "$EXEPATH" "$1"
            Quit
        ${EndIf}
        StrCpy $AllUsers "1"
    ${ElseIf} $0 == "Admin"
    ${AndIf} $3 != "asked"
        StrCpy $AllUsers "1"
    ${EndIf}
    ${If} $AllUsers == "1"
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "$(Needs64Bit)" /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    Call ChooseMode
    ; /D= on the command line comes first, then the folder of an earlier installation.
    ${If} $INSTDIR == ""
        ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${EndIf}
    ${If} $INSTDIR == ""
        ${If} $AllUsers == "1"
            StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
        ${Else}
            StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
        ${EndIf}
    ${EndIf}
FunctionEnd

; Started as the user, not with the installer's elevation: through Explorer.
Function StartProgram
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\quarvel.exe"'
FunctionEnd

Section "Quarvel"
    ; An earlier version goes first, through its own uninstaller, so that none of its files
    ; is left beside the new ones. It runs in place (_?=) and is waited for.
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\uninstall.exe"
        DetailPrint "$(RemovingEarlier)"
        ExecWait '"$0\uninstall.exe" /S _?=$0' $1
        Delete "$0\uninstall.exe"
        RMDir "$0"
    ${EndIf}

    SetOutPath "$INSTDIR"
    !include "${FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\quarvel.exe" "" \
        "$INSTDIR\quarvel.exe" 0 SW_SHOWNORMAL "" "$(ShortcutComment)"

    ; "Open with": the program's own file kind, and the program under Applications.
    WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "$(VideoKind)"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" '"$INSTDIR\quarvel.exe",0'
    WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open" "FriendlyAppName" "${PRODUCT}"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\quarvel.exe" "%1"'
    WriteRegStr SHCTX "${APP_KEY}" "FriendlyAppName" "${PRODUCT}"
    WriteRegStr SHCTX "${APP_KEY}\DefaultIcon" "" '"$INSTDIR\quarvel.exe",0'
    WriteRegStr SHCTX "${APP_KEY}\shell\open\command" "" '"$INSTDIR\quarvel.exe" "%1"'
    !insertmacro ForEachVideoExtension OpenWithAdd

    ; Apps & features.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\quarvel.exe",0'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "http://quarvel.example/"
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ; Explorer reads the new "Open with" entries at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Function un.onInit
    SetRegView 64
    ; The mode the program was installed in: the entry that names this folder.
    SetShellVarContext all
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        UserInfo::GetAccountType
        Pop $1
        ${If} $1 != "Admin"
            ; Installed for all users: Windows asks for an administrator.
            ${GetParameters} $2
            ExecShell "runas" "$EXEPATH" "$2 _?=$INSTDIR"
            Quit
        ${EndIf}
        StrCpy $AllUsers "1"
    ${Else}
        SetShellVarContext current
        StrCpy $AllUsers ""
    ${EndIf}
FunctionEnd

; Exactly what was installed, and nothing a user made: a file converted into this folder
; keeps the folder.
Section "Uninstall"
    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !insertmacro ForEachVideoExtension OpenWithRemove
    DeleteRegKey SHCTX "Software\Classes\${PROGID}"
    DeleteRegKey SHCTX "${APP_KEY}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
