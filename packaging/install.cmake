# The installed layout, as Debian lays out its games: the program in
# PREFIX/games, its art and sound in PREFIX/share/games/casino (where the
# program looks, from its own folder), and the desktop's files beside them.
# scripts/package.sh installs this into a staged tree and makes the .deb.

# The app's package name (app::LaunchOptions), its id on the desktop too.
set(CASINO_APP_ID com.casino.collection)
# The day this version was released; the AppStream release, the manual page
# and the package's changelog carry it with the version.
set(CASINO_RELEASE_DATE 2027-01-03)

set(pkg ${CMAKE_SOURCE_DIR}/packaging)
set(pkg_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(${pkg}/casino.6.in ${pkg_out}/casino.6 @ONLY)
configure_file(${pkg}/metainfo.xml.in ${pkg_out}/${CASINO_APP_ID}.metainfo.xml @ONLY)
# The changelog's date is the release's, not the build's.
execute_process(COMMAND date -u -d ${CASINO_RELEASE_DATE} "+%a, %d %b %Y 00:00:00 +0000"
                OUTPUT_VARIABLE CASINO_RELEASE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${pkg}/changelog.in ${pkg_out}/changelog @ONLY)

install(TARGETS casino RUNTIME DESTINATION games)
install(DIRECTORY ${CASINO_RES_DIR}/ DESTINATION share/games/casino)
install(FILES ${pkg}/${CASINO_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${pkg_out}/${CASINO_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${pkg_out}/casino.6 DESTINATION share/man/man6)
install(FILES ${pkg}/copyright ${pkg_out}/changelog DESTINATION share/doc/casino)

# The icon at the theme's usual sizes, drawn by the asset generator (the
# browser's icon at 128 and up, the desktop's own smaller drawings below).
set(icon_files
    16 desktop/app_icon_16.png 32 desktop/app_icon_16@2x.png 48 desktop/app_icon_48.png
    64 desktop/app_icon_16@4x.png 128 web/app_icon.png 256 web/app_icon@2x.png
    512 web/app_icon@4x.png)
while(icon_files)
  list(POP_FRONT icon_files size file)
  install(FILES ${CASINO_RES_DIR}/${file} RENAME ${CASINO_APP_ID}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endwhile()
