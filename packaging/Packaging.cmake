# The Debian package: cmake --build build --target package (or cpack in build/).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quarvel developers")
set(CPACK_PACKAGE_CONTACT "Quarvel developers <builds@quarvel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small video converter for Xvid AVI files")
set(CPACK_PACKAGE_DESCRIPTION
    "Quarvel turns an Xvid AVI into one of fourteen kinds of video or sound
(AVI, MOV, RM, MP4, MP3, WMA, iPod, OGG, WAV, 3GP, MKV, PSP, WMV, iPhone),
or any video into an Xvid AVI, in one small window. The conversion is
done by the system's FFmpeg.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://quarvel.example/")
# The Qt libraries it links, found by dpkg-shlibdeps, and the converter it runs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ffmpeg")
# Qt's own dialogs and buttons in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
