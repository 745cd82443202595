# The Debian package, made by `cpack -G DEB` (or the `package` target) from the
# install rules of the vantrel component.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};vantrel;/")
set(CPACK_STRIP_FILES ON)
set(program_folder "${CPACK_PACKAGING_INSTALL_PREFIX}/${program_dir}")

set(CPACK_PACKAGE_CONTACT "${VANTREL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VANTREL_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "look up definitions of OBD-II trouble codes")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Vantrel shows a manufacturer's definition of an OBD-II diagnostic trouble"
  "code: pick the manufacturer, type a code that begins with P or U, and read"
  "the definition. The definitions come from the SQLite file bus.db beside the"
  "program, in ${program_folder}. The package puts its default there, made"
  "from three open data sets: 14,536 codes for 42 manufacturers, the generic"
  "codes under every manufacturer. An upgrade brings new data to a bus.db that"
  "is still as it came, and never replaces one that the user changed. The data"
  "sets come along, in /usr/share/vantrel, to make bus.db anew from them.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# xz, as dpkg-deb itself compresses: the default bus.db packs to a sixth of
# what gzip makes of it.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the SVG icon engine
# (in libqt6svg6) and Qt's platform plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-qpa-plugins")
# Qt's Wayland platform: without it the program runs through XWayland in a
# Wayland session, and Qt warns at every start (docs/desktops.md).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# bus.db is not in the package: postinst copies default-bus.db, prerm takes
# the copy away again unless the user changed it; both by the rule of
# default_bus_db.sh.
file(READ ${default_bus_db_rule} default_bus_db_functions)
foreach(script IN ITEMS postinst prerm)
  configure_file(debian/${script}.in debian/${script} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)
  list(APPEND CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/debian/${script})
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
