# Run by `cmake --install` (and so by cpack) after the files are in place:
# writes what names the prefix the game is installed under. Set before it
# by the install rules (cmake/Install.cmake): VK_SOURCE_DIR,
# VK_INSTALL_GAMESDIR, VK_INSTALL_GAMEDATADIR, VK_INSTALL_DATADIR, VK_FONT.

set(stage "$ENV{DESTDIR}")

# The menu entry starts the program where it is installed: /usr/games is not
# on every desktop session's path.
set(VK_PROGRAM "${CMAKE_INSTALL_PREFIX}/${VK_INSTALL_GAMESDIR}/vantor-keep")
set(desktop "${stage}${CMAKE_INSTALL_PREFIX}/${VK_INSTALL_DATADIR}/applications/vantor-keep.desktop")
configure_file("${VK_SOURCE_DIR}/packaging/vantor-keep.desktop.in" "${desktop}" @ONLY)
message(STATUS "Installing: ${desktop}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${desktop}")

# The font folder holds one file named as the game expects, a link to the
# font Debian's package keeps up to date. Within one top folder (/usr) the
# link is relative, as Debian's policy asks, so it also holds in a chroot;
# from elsewhere it names the font's whole path.
set(font_dir "${CMAKE_INSTALL_PREFIX}/${VK_INSTALL_GAMEDATADIR}/data/font")
string(REGEX MATCH "^/[^/]*" link_top "${font_dir}")
string(REGEX MATCH "^/[^/]*" font_top "${VK_FONT}")
if(link_top STREQUAL font_top)
  file(RELATIVE_PATH target "${font_dir}" "${VK_FONT}")
else()
  set(target "${VK_FONT}")
endif()
set(link "${stage}${font_dir}/ipaexm.ttf")
file(MAKE_DIRECTORY "${stage}${font_dir}")
file(REMOVE "${link}")
file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
message(STATUS "Installing: ${link} -> ${target}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
