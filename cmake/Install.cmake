# Puts the game and the server where a Linux system keeps them, and makes a Debian package of each from the same build:
#   cmake --install build --prefix ~/.local      the game, its assets, its menu entry, and the server
#   cpack --config build/CPackConfig.cmake        kestrune_*.deb and kestrune-server_*.deb, installed in /usr
# The programs find their assets in share/games/kestrune beside their own folder (desktop/assets.h), where Debian keeps a
# game's data, and where under ~/.local they stay apart from the players' profiles in ~/.local/share/kestrune.
include(GNUInstallDirs)

# The name of the desktop entry, of the icon and of the metadata, which the desktop's menu and software centre match.
set(KESTRUNE_APP_ID org.kestrune.Kestrune)
set(dist ${PROJECT_SOURCE_DIR}/dist/linux)

# kestrune_install_configured(TEMPLATE FOLDER NAME COMPONENT): TEMPLATE as FOLDER/NAME under the prefix, with
# @KESTRUNE_PROGRAMS@ the full path of the programs' folder, which is known only once the prefix is: a desktop's menu
# and systemd look for programs on paths of their own, which ~/.local/bin is not always on.
function(kestrune_install_configured template folder name component)
  install(CODE "
    set(KESTRUNE_PROGRAMS \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    set(KESTRUNE_APP_ID ${KESTRUNE_APP_ID})
    set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}/${name}\")
    message(STATUS \"Installing: \${file}\")
    configure_file(\"${template}\" \"\${file}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${file}\")
  " COMPONENT ${component})
endfunction()

# The game and its assets: the artwork, the shaders, the word list, and the sounds made by the build.
install(TARGETS kestrune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/art ${PROJECT_SOURCE_DIR}/assets/shaders ${PROJECT_SOURCE_DIR}/assets/text
  ${KESTRUNE_ASSET_DIR}/sounds
  DESTINATION share/games/kestrune COMPONENT game
  PATTERN README.md EXCLUDE)

# Its menu entry, its icon at the sizes that menus look for first, and what software centres show of it.
kestrune_install_configured(${dist}/kestrune.desktop.in ${CMAKE_INSTALL_DATADIR}/applications ${KESTRUNE_APP_ID}.desktop
  game)
install(FILES ${dist}/kestrune.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
  RENAME ${KESTRUNE_APP_ID}.metainfo.xml COMPONENT game)
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${dist}/icon.svg DESTINATION ${icons}/scalable/apps RENAME ${KESTRUNE_APP_ID}.svg COMPONENT game)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
foreach(size 48 64 128 256)
  set(icon ${PROJECT_BINARY_DIR}/icons/${size}/${KESTRUNE_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${dist}/icon.svg
    DEPENDS ${dist}/icon.svg)
  list(APPEND pictures ${icon})
  install(FILES ${icon} DESTINATION ${icons}/${size}x${size}/apps COMPONENT game)
endforeach()
add_custom_target(icons ALL DEPENDS ${pictures})

# The server, and an example of it as a service.
install(TARGETS kestrune-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT server)
kestrune_install_configured(${dist}/kestrune-server.service.in ${CMAKE_INSTALL_DATADIR}/doc/kestrune-server/examples
  kestrune-server.service server)

set(CPACK_PACKAGE_NAME kestrune)
set(CPACK_PACKAGE_VENDOR "The Kestrune developers")
set(CPACK_PACKAGE_CONTACT "The Kestrune developers")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game server)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME kestrune)
set(CPACK_COMPONENT_GAME_DESCRIPTION "3D Ludo game on a floating island
Two to four colours race their tokens round the island, against the computer, passing one computer round, or online on
a server of its own or a shared one.")
# What the libraries load by name, which the links do not show: the drawing drivers, the fonts, the certificates of
# the servers it talks to, and what opens links.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "libegl-mesa0, libgl1-mesa-dri, fonts-cherrybomb, fonts-dosis, fonts-dejavu-core, \
fonts-noto-color-emoji, ca-certificates, xdg-utils")
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME kestrune-server)
set(CPACK_COMPONENT_SERVER_DESCRIPTION "Server for the Kestrune game
Keeps the players' accounts, coins and records, and referees their online matches.")
include(CPack)
