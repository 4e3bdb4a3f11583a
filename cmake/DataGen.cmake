# The data folder (font, name lists, regiment table, interface images and
# portraits) is drawn and written by tools/gen_data.py into
# ${CMAKE_BINARY_DIR}/data, next to the game, and the desktop icons into
# ${CMAKE_BINARY_DIR}/icons. It runs again only when one of the generator's
# sources changes.

# The checks below are registered here, before the top level enables testing.
enable_testing()

# Debian's python3 with python3-pil; a python from elsewhere on PATH may lack Pillow.
set(VK_DATAGEN_PYTHON /usr/bin/python3 CACHE FILEPATH "Python that runs the data generator (needs Pillow)")
set(VK_DATAGEN_FONT /usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf CACHE FILEPATH
    "Font file data/font links to (Debian package fonts-ipaexfont-mincho)")

set(VK_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(VK_ICONS_DIR ${CMAKE_BINARY_DIR}/icons)
set(VK_DATA_STAMP ${CMAKE_BINARY_DIR}/vk_data.stamp)

file(GLOB_RECURSE VK_DATAGEN_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tools/gen_data.py
  ${CMAKE_SOURCE_DIR}/tools/datagen/*.py)

set(VK_DATAGEN_DEPENDS ${VK_DATAGEN_SOURCES})
if(EXISTS ${VK_DATAGEN_FONT})
  list(APPEND VK_DATAGEN_DEPENDS ${VK_DATAGEN_FONT})
else()
  message(WARNING "Font ${VK_DATAGEN_FONT} not found: install fonts-ipaexfont-mincho before building vk_data")
endif()

add_custom_command(
  OUTPUT ${VK_DATA_STAMP}
  COMMAND ${VK_DATAGEN_PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/gen_data.py
          --out ${VK_DATA_DIR} --icons ${VK_ICONS_DIR} --font ${VK_DATAGEN_FONT} --stamp ${VK_DATA_STAMP}
  DEPENDS ${VK_DATAGEN_DEPENDS}
  COMMENT "Drawing and writing the data folder"
  VERBATIM)
add_custom_target(vk_data ALL DEPENDS ${VK_DATA_STAMP})

add_test(NAME data_folder
  COMMAND ${VK_DATAGEN_PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/check_data.py ${VK_DATA_DIR} --icons ${VK_ICONS_DIR})
add_test(NAME data_reproducible
  COMMAND ${VK_DATAGEN_PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/check_data.py ${VK_DATA_DIR}
          --regen --font ${VK_DATAGEN_FONT})
set_tests_properties(data_folder data_reproducible PROPERTIES LABELS data TIMEOUT 300)
