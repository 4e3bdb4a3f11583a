# The catalogues of the game's texts: po/<language>.po, compiled by msgfmt
# at build time into ${CMAKE_BINARY_DIR}/locale/<language>/LC_MESSAGES/
# vantor-keep.mo, beside the game, where platform::CatalogueFolders() looks
# first. An installed game looks next in the system's locale folder, given
# to the platform layer here.

enable_testing()
include(GNUInstallDirs)

find_program(VK_MSGFMT msgfmt)
if(NOT VK_MSGFMT)
  message(FATAL_ERROR "msgfmt not found: install the Debian package gettext")
endif()

set(VK_LANGUAGES en)
set(VK_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
set(VK_CATALOGUES)
foreach(lang IN LISTS VK_LANGUAGES)
  set(mo ${VK_LOCALE_DIR}/${lang}/LC_MESSAGES/vantor-keep.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VK_LOCALE_DIR}/${lang}/LC_MESSAGES
    COMMAND ${VK_MSGFMT} --check -o ${mo} ${CMAKE_SOURCE_DIR}/po/${lang}.po
    DEPENDS ${CMAKE_SOURCE_DIR}/po/${lang}.po
    COMMENT "Compiling the ${lang} catalogue"
    VERBATIM)
  list(APPEND VK_CATALOGUES ${mo})
endforeach()
# The lookup's tests read a small catalogue of their own.
if(VK_BUILD_TESTS)
  set(mo ${CMAKE_BINARY_DIR}/test-locale/en/LC_MESSAGES/vantor-keep.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/test-locale/en/LC_MESSAGES
    COMMAND ${VK_MSGFMT} --check -o ${mo} ${CMAKE_SOURCE_DIR}/tests/platform/catalogue-en.po
    DEPENDS ${CMAKE_SOURCE_DIR}/tests/platform/catalogue-en.po
    VERBATIM)
  list(APPEND VK_CATALOGUES ${mo})
endif()
add_custom_target(vk_catalogues ALL DEPENDS ${VK_CATALOGUES})

target_compile_definitions(vk_platform PRIVATE VK_SYSTEM_LOCALE_DIR="${CMAKE_INSTALL_FULL_LOCALEDIR}")

# Every entry translated, none fuzzy, the placeholders of each translation
# the ones of its key.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
foreach(lang IN LISTS VK_LANGUAGES)
  add_test(NAME po_catalogue_${lang}
           COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tools/check-po.py ${CMAKE_SOURCE_DIR}/po/${lang}.po)
endforeach()
