# SPDX-License-Identifier: MIT
# Installs this build into a scratch prefix, checks the installed layout,
# builds the module alone (module/) against the host installed there, and
# opens every panel of the installed demo scene with the installed editor:
# once with the module it finds in its own tree, once with the module built
# alone.
#   cmake -DBUILD_DIR= -DSOURCE_DIR= -DWORK_DIR= -DGENERATOR= -DBUILD_TYPE= -DCXX_COMPILER=
#         -DQT6_DIR= -DBINDIR= -DLIBDIR= -DINCLUDEDIR= -DDATADIR= -DVIEWSDIR= -P standalone_module.cmake
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
foreach(file
        ${BINDIR}/overlay-editor
        ${LIBDIR}/libtshost.so ${LIBDIR}/libtshost.so.0
        ${INCLUDEDIR}/tshost/tsCustomView.h ${INCLUDEDIR}/tshost/tshost_global.h
        ${LIBDIR}/cmake/tshost/tshostConfig.cmake ${LIBDIR}/cmake/tshost/tshostConfigVersion.cmake
        ${VIEWSDIR}/libkroverlay.so
        ${DATADIR}/kroverlay/examples/demo.scene.json)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
if(EXISTS ${prefix}/${LIBDIR}/libkroverlay.so)
    message(FATAL_ERROR "the module is installed on the linker's path: ${LIBDIR}/libkroverlay.so")
endif()

# The module alone, with the compiler and Qt of this build and warnings as errors.
set(module_build ${WORK_DIR}/module)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/module -B ${module_build} -G ${GENERATOR}
        -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DQt6_DIR=${QT6_DIR}
        -DCMAKE_PREFIX_PATH=${prefix} -DKROVERLAY_WERROR=ON
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
# The host must be the one just installed, not one elsewhere on the machine.
file(STRINGS ${module_build}/CMakeCache.txt found_host REGEX "^tshost_DIR:")
if(NOT found_host STREQUAL "tshost_DIR:PATH=${prefix}/${LIBDIR}/cmake/tshost")
    message(FATAL_ERROR "the module was configured against another host: ${found_host}")
endif()
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${module_build} --parallel ${cores}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(editor ${prefix}/${BINDIR}/overlay-editor)
set(scene ${prefix}/${DATADIR}/kroverlay/examples/demo.scene.json)
foreach(run installed alone)
    set(module_option)
    if(run STREQUAL alone)
        # In German: the module built alone carries its own translations.
        set(module_option --module ${module_build}/plugin/libkroverlay.so --lang de)
    endif()
    execute_process(COMMAND ${editor} ${module_option} --screenshot ${WORK_DIR}/${run} ${scene}
        RESULT_VARIABLE status OUTPUT_VARIABLE shots ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the installed editor with the ${run} module failed (${status}): ${errors}")
    endif()
    if(NOT EXISTS ${WORK_DIR}/${run}/Distance.png)
        message(FATAL_ERROR "the installed editor with the ${run} module wrote no panel: ${shots}")
    endif()
endforeach()

# A host of its own against the installed host alone, once through the CMake
# package and its views folder, once through pkg-config's tshost.pc: each
# loads the installed module through the installed entry points' header and
# opens the panels of the installed demo scene.
set(consumer_flags)
if(SANITIZE)
    # The installed libraries need the sanitizers' runtime loaded first.
    set(consumer_flags -fsanitize=address,undefined)
endif()
set(consumer_build ${WORK_DIR}/consumer)
list(JOIN consumer_flags " " consumer_cxx_flags)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/consumer -B ${consumer_build} -G ${GENERATOR}
        -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DQt6_DIR=${QT6_DIR}
        -DCMAKE_CXX_FLAGS=${consumer_cxx_flags} -DCMAKE_PREFIX_PATH=${prefix}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${consumer_build} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
foreach(query cflags libs viewsdir)
    set(option --${query})
    if(query STREQUAL viewsdir)
        set(option --variable=viewsdir)
    endif()
    execute_process(COMMAND pkg-config ${option} tshost
        OUTPUT_VARIABLE pc_${query} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
separate_arguments(pc_cflags UNIX_COMMAND "${pc_cflags}")
separate_arguments(pc_libs UNIX_COMMAND "${pc_libs}")
execute_process(COMMAND ${CXX_COMPILER} -std=c++17 -fPIC ${consumer_flags} "-DTSHOST_VIEWS_DIR=\"${pc_viewsdir}\""
        ${pc_cflags} ${SOURCE_DIR}/tests/consumer/main.cpp -o ${WORK_DIR}/consumer-pc ${pc_libs}
        -Wl,-rpath,${prefix}/${LIBDIR}
    COMMAND_ERROR_IS_FATAL ANY)

foreach(consumer ${consumer_build}/consumer ${WORK_DIR}/consumer-pc)
    execute_process(COMMAND ${consumer} ${scene}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
    if(NOT status EQUAL 0 OR NOT out MATCHES "^[1-9][0-9]* panels")
        message(FATAL_ERROR "${consumer}, built against the installed host, failed (${status}): ${out}${errors}")
    endif()
endforeach()
