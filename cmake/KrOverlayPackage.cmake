# SPDX-License-Identifier: MIT
# One Debian package of everything installed: `cpack -G DEB` in the build
# folder. Configure with -DCMAKE_INSTALL_PREFIX=/usr so that the library
# directory is Debian's multiarch one (scripts/package.sh does).
set(CPACK_PACKAGE_NAME kroverlay)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "kroverlay maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Overlay property panels for a scene editor, with a stand-in host and editor")
# Debian's long description, under the summary line: lines of at most 80 columns.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The custom-view module libkroverlay.so gives a scene editor purpose-built"
    "property panels for four screen-overlay classes. The package also holds"
    "tshost, a small working stand-in for the host's editor framework, with its"
    "headers and a CMake package to build modules against; overlay-editor, a"
    "scene editor on it; and a Qt Designer plugin for the host widgets that the"
    "panels' forms hold.")
set(CPACK_PACKAGE_CONTACT "kroverlay maintainers <maintainers@users.noreply.c-seed-40a3febb.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The libraries' own dependencies, from dpkg-shlibdeps; and the font of the
# forms, whose captions sit at fixed pixel positions measured for Arial's
# metrics: Liberation Sans has them, and no library depends on it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# libtshost.so.0 is in the package itself; its shlibs entry tells dpkg-shlibdeps so.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
include(CPack)
