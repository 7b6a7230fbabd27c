# The desktop app as packagers expect it: its icon, drawn at build time from
# the game's bird, and the installation,
#   cmake --install BUILD --prefix PREFIX
# which puts both executables in PREFIX/bin, the resources in
# PREFIX/share/wendrill (where an installed executable looks for them), the
# menu entry and the icons in the desktop's places.
include(GNUInstallDirs)

set(WENDRILL_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(WENDRILL_WINDOW_ICON ${WENDRILL_RESOURCE_DIR}/wendrill-icon.png)
set(_icon_arguments 128 ${WENDRILL_WINDOW_ICON})
set(_icon_files ${WENDRILL_WINDOW_ICON})
foreach(_size 64 128 256)
  set(_file ${WENDRILL_ICON_DIR}/hicolor/${_size}x${_size}/apps/wendrill.png)
  list(APPEND _icon_arguments ${_size} ${_file})
  list(APPEND _icon_files ${_file})
endforeach()
add_custom_command(
  OUTPUT ${_icon_files}
  COMMAND wendrill_icongen ${_icon_arguments}
  DEPENDS wendrill_icongen
  COMMENT "Drawing the icons"
  VERBATIM)
add_custom_target(wendrill_icons ALL DEPENDS ${_icon_files})
add_dependencies(wendrill wendrill_icons)

# The installed resources as seen from the installed executables' folder.
set(_resources_destination ${CMAKE_INSTALL_DATADIR}/wendrill)
file(RELATIVE_PATH _resources_from_bin /${CMAKE_INSTALL_BINDIR} /${_resources_destination})
target_compile_definitions(wendrill_composition_root PRIVATE WENDRILL_INSTALLED_RESOURCES="${_resources_from_bin}")

install(TARGETS wendrill wendrill-headless RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${WENDRILL_RESOURCE_DIR}/ DESTINATION ${_resources_destination})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../apps/wendrill.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${WENDRILL_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

if(WENDRILL_TESTS)
  add_test(NAME Install.GivesAGameThatStartsFromItsPrefix
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../tests/scripts/install_test.sh ${CMAKE_BINARY_DIR})
endif()
