# SPDX-License-Identifier: MIT
# What every build of the module shares, this repository's and the module's
# own against an installed host (module/): the language, symbol visibility,
# warnings, and where things are installed.
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

option(KROVERLAY_WERROR "Treat compiler warnings as errors" OFF)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra)
    if(KROVERLAY_WERROR)
        add_compile_options(-Werror)
    endif()
elseif(MSVC)
    add_compile_options(/W4)
    if(KROVERLAY_WERROR)
        add_compile_options(/WX)
    endif()
endif()

include(GNUInstallDirs)
# A host loads custom-view modules from its own folder under the library
# directory, which is not on the linker's path.
set(KROVERLAY_INSTALL_VIEWSDIR "${CMAKE_INSTALL_LIBDIR}/tshost/views" CACHE STRING
    "Folder, relative to the install prefix, where the host looks for custom-view modules")

# kroverlay_install_rpath(target dir): the installed target, placed in dir (relative
# to the prefix), finds the libraries of the library directory relative to itself,
# so the installed tree can be moved as a whole. (qt_standard_project_setup gives
# programs in the binary directory such a path already.)
function(kroverlay_install_rpath target dir)
    file(RELATIVE_PATH to_libdir "/${dir}" "/${CMAKE_INSTALL_LIBDIR}")
    string(REGEX REPLACE "/$" "" to_libdir "${to_libdir}")
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_libdir}")
endfunction()

# kroverlay_gzip(source output): output, made with the build, is source
# compressed as Debian installs manual pages and changelogs: at the highest
# level, with no name or time stamp inside, so that every build gives the same bytes.
function(kroverlay_gzip source output)
    get_filename_component(name ${output} NAME)
    add_custom_command(OUTPUT ${output}
        COMMAND gzip -9nc ${source} > ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${name}")
    add_custom_target(kroverlay_gzip_${name} ALL DEPENDS ${output})
endfunction()
