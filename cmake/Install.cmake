# Installing the game as Debian lays out a game: the program in games/, its
# read-only data in share/games/vantor-keep/data (the font a link to the one
# Debian's font package keeps), a menu entry, icons in the hicolor theme,
# AppStream metadata and a manual page; and `cpack` makes a .deb of it.
# Nothing of the game is written under the prefix once installed: each
# player's saves go to their own folder (src/platform/GameFolders.cpp).

include(GNUInstallDirs)

# Where the project is published: the menu's software centres link to it and
# show the screenshot kept there (render it with
# `vantor-keep --headless --new-game --screenshot main-screen.png@40`).
set(VK_HOMEPAGE "https://vantor-keep.example/" CACHE STRING "The project's web page, ending in /")
set(VK_APP_ID "example.vantor_keep.VantorKeep" CACHE STRING "The AppStream component id (reverse domain name)")
set(VK_LICENSE "LicenseRef-proprietary" CACHE STRING "The game's licence as an SPDX expression")
set(VK_PACKAGE_MAINTAINER "Vantor Keep maintainers <maintainers@vantor-keep.example>" CACHE STRING
    "The package's maintainer, as Debian writes one")

# The version the title shows is the package's.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/world/GameSetting.h VK_VERSION_LINE REGEX "int version = [0-9]+")
string(REGEX MATCH "int version = ([0-9]+)" VK_VERSION_MATCH "${VK_VERSION_LINE}")
set(VK_VERSION "${CMAKE_MATCH_1}")
if(NOT VK_VERSION MATCHES "^[0-9]+$")
  message(FATAL_ERROR "The game's version was not found in src/world/GameSetting.h")
endif()
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog.in VK_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT VK_CHANGELOG_TOP MATCHES "^vantor-keep \\(${VK_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog.in has no entry for version ${VK_VERSION} at its top")
endif()

set(VK_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/metainfo.xml.in ${VK_PACKAGING_DIR}/${VK_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${VK_PACKAGING_DIR}/changelog @ONLY)
add_custom_command(
  OUTPUT ${VK_PACKAGING_DIR}/changelog.gz
  COMMAND gzip -9nkf ${VK_PACKAGING_DIR}/changelog
  DEPENDS ${VK_PACKAGING_DIR}/changelog
  VERBATIM)
add_custom_target(vk_changelog ALL DEPENDS ${VK_PACKAGING_DIR}/changelog.gz)

install(TARGETS vantor-keep RUNTIME DESTINATION ${VK_INSTALL_GAMESDIR})
# The data as the generator wrote it, without the build's own saves; the
# font's link is made anew below, pointing where the installed game sees it.
install(DIRECTORY ${VK_DATA_DIR}/ DESTINATION ${VK_INSTALL_GAMEDATADIR}/data
        PATTERN save EXCLUDE
        PATTERN font EXCLUDE)
# The catalogues of the texts in other languages, where the program looks
# beside its games folder (../share/locale) and where the system keeps them.
foreach(lang IN LISTS VK_LANGUAGES)
  install(FILES ${VK_LOCALE_DIR}/${lang}/LC_MESSAGES/vantor-keep.mo
          DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES)
endforeach()
install(DIRECTORY ${VK_ICONS_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${VK_PACKAGING_DIR}/${VK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/vantor-keep.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${VK_PACKAGING_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantor-keep)
# What depends on the prefix the files are installed under (`cpack` installs
# under /usr whatever the build was configured with) is written at install
# time: the menu entry's command and the font's link.
install(CODE "
  set(VK_SOURCE_DIR \"${CMAKE_SOURCE_DIR}\")
  set(VK_INSTALL_GAMESDIR \"${VK_INSTALL_GAMESDIR}\")
  set(VK_INSTALL_GAMEDATADIR \"${VK_INSTALL_GAMEDATADIR}\")
  set(VK_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
  set(VK_FONT \"${VK_DATAGEN_FONT}\")
")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallPrefixFiles.cmake)

# The Debian package: `cd build && cpack` (./setup.sh package). CPack works
# from the install rules above and the build already made, so the package
# holds exactly what the tests ran.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantor-keep)
set(CPACK_PACKAGE_VERSION ${VK_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VK_HOMEPAGE}")
# The libraries come from what the program links (SDL2 and its ttf and image
# libraries, fontconfig, the C++ library), with the versions Debian's shlibs
# give; the font is only read, so it is named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipaexfont-mincho")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time kingdom-management and war game")
# The long description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vantor Keep is a single-player, real-time kingdom-management and war game
with a Japanese interface, also offered in English. You are the Marshal of a
kingdom at war with the Demon King's realm: give orders paid in influence,
answer the reports and requests of the court, set the budget for research
and intelligence, and keep the country standing.

Three areas hold the front, each with its governor, commanders, officers and
regiments. A game ends in one of eight endings, from the conquest of the
Demon King's realm to the fall of the kingdom.")
include(CPack)
