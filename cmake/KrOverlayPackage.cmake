# SPDX-License-Identifier: MIT
# Debian packages, one per install component: `cpack -G DEB` in the build
# folder. Configure with -DCMAKE_INSTALL_PREFIX=/usr so that the library
# directory is Debian's multiarch one, and with dpkg-buildflags' flags for the
# hardening Debian asks for (scripts/package.sh does both).
#
#   component   package                 holds
#   tshost      libtshost0              libtshost.so.0, the stand-in host
#   tshost_dev  libtshost-dev           its headers, libtshost.so, the CMake and pkg-config files
#   kroverlay   kroverlay               the module, translations compiled in
#   editor      overlay-editor          the program, its manual page, desktop entry,
#                                       icon, scene MIME type, AppStream metadata, demo scene
#   designer    tshost-designer-plugin  the Qt Designer plugin of the host widgets
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_TSHOST_PACKAGE_NAME libtshost0)
set(CPACK_DEBIAN_TSHOST_DEV_PACKAGE_NAME libtshost-dev)
set(CPACK_DEBIAN_KROVERLAY_PACKAGE_NAME kroverlay)
set(CPACK_DEBIAN_EDITOR_PACKAGE_NAME overlay-editor)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME tshost-designer-plugin)
set(CPACK_COMPONENTS_ALL tshost tshost_dev kroverlay editor)
if(TARGET tshost_designer)
    list(APPEND CPACK_COMPONENTS_ALL designer)
endif()

set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "kroverlay maintainers <maintainers@users.noreply.c-seed-40a3febb.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The packages of this build depend on each other at exactly this version:
# the stand-in keeps no record of its ABI from one version to the next.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_TSHOST_DEV_DEPENDS tshost)
set(CPACK_COMPONENT_KROVERLAY_DEPENDS tshost)
set(CPACK_COMPONENT_EDITOR_DEPENDS tshost kroverlay)
set(CPACK_COMPONENT_DESIGNER_DEPENDS tshost)

# The rest of each package's dependencies come from dpkg-shlibdeps (Qt 6, the
# C++ runtime). libtshost.so.0 belongs to no installed package while this
# build is packaged: dpkg-shlibdeps finds it in the build tree and leaves it
# to the dependency above.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
# Except for libtshost0: CPack's shlibdeps pass would also give a shared
# library postinst and postrm scripts that run ldconfig, where Debian wants
# the ldconfig trigger alone. Its dependencies are found when the package is
# made (CPackProjectConfig.cmake), its shlibs entry and trigger are written here.
set(CPACK_DEBIAN_TSHOST_PACKAGE_SHLIBDEPS OFF)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake
    INPUT ${CMAKE_CURRENT_LIST_DIR}/CPackProjectConfig.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake)
set(tshost_control ${CMAKE_BINARY_DIR}/debian/libtshost0)
file(WRITE ${tshost_control}/shlibs "libtshost ${PROJECT_VERSION_MAJOR} libtshost0 (>= ${PROJECT_VERSION})\n")
file(WRITE ${tshost_control}/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_TSHOST_PACKAGE_CONTROL_EXTRA ${tshost_control}/shlibs ${tshost_control}/triggers)

# The module's forms are laid out for Arial's metrics; Liberation Sans has
# them, Arimo is the fallback the forms name.
set(CPACK_DEBIAN_KROVERLAY_PACKAGE_DEPENDS "fonts-liberation2 | fonts-croscore")
set(CPACK_DEBIAN_TSHOST_DEV_PACKAGE_DEPENDS "qt6-base-dev")
# Qt loads its SVG plugin, which draws the editor's icon, by itself: no library links it.
set(CPACK_DEBIAN_EDITOR_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_DESIGNER_PACKAGE_ENHANCES "designer-qt6")

set(CPACK_DEBIAN_TSHOST_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_TSHOST_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_KROVERLAY_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_EDITOR_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)

# Descriptions: the synopsis line, then lines of at most 80 columns.
set(stand_in_note
    "tshost is a small working stand-in for a scene editor's host framework and"
    "object model, written so that custom-view modules can be built, run and"
    "tested without the real host.")
string(JOIN "\n" CPACK_DEBIAN_TSHOST_DESCRIPTION
    "stand-in host library for scene editor custom-view modules"
    ${stand_in_note}
    "This package holds the shared library.")
string(JOIN "\n" CPACK_DEBIAN_TSHOST_DEV_DESCRIPTION
    "stand-in host library for scene editor custom-view modules - development"
    ${stand_in_note}
    "This package holds the headers, the CMake package (find_package(tshost)),"
    "the pkg-config file and the declarations of a module's entry points.")
string(JOIN "\n" CPACK_DEBIAN_KROVERLAY_DESCRIPTION
    "overlay property panels for a scene editor"
    "The custom-view module libkroverlay.so gives a scene editor purpose-built"
    "property panels for four screen-overlay classes: 2D images, 2D line strips,"
    "2D texts and point-to-point lines. English and German.")
string(JOIN "\n" CPACK_DEBIAN_EDITOR_DESCRIPTION
    "scene editor for screen overlays"
    "overlay-editor opens scene files, lists their objects, shows the property"
    "panels of the kroverlay module for overlay objects and a generic view for"
    "the others, and saves the scene, with undo and an English and German"
    "interface.")
string(JOIN "\n" CPACK_DEBIAN_DESIGNER_DESCRIPTION
    "Qt Designer plugin for the tshost widgets"
    "Lets Qt Designer show and place the stand-in host's bound widgets (object"
    "selectors, reference lists, colour buttons, tables) that the kroverlay"
    "panels' forms hold.")

# Every package's copyright file in Debian's machine-readable format, with the
# licence text of LICENSE, and the changelog compressed as Debian's policy asks.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^.*(Permission is hereby)" "\\1" licence "${licence}")
string(STRIP "${licence}" licence)
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n" "\n " licence "${licence}")
file(WRITE ${CMAKE_BINARY_DIR}/debian/copyright
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "Upstream-Name: kroverlay\n"
    "Upstream-Contact: ${CPACK_PACKAGE_CONTACT}\n"
    "\n"
    "Files: *\n"
    "Copyright: 2026 The kroverlay developers\n"
    "License: Expat\n"
    " ${licence}\n")
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^kroverlay \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "CHANGELOG's latest entry is not for version ${PROJECT_VERSION}: ${changelog_head}")
endif()
kroverlay_gzip(${PROJECT_SOURCE_DIR}/CHANGELOG ${CMAKE_BINARY_DIR}/debian/changelog.gz)
foreach(component ${CPACK_COMPONENTS_ALL})
    string(TOUPPER ${component} upper)
    install(FILES ${CMAKE_BINARY_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME} COMPONENT ${component})
endforeach()

include(CPack)
