include(GoogleTest)

# The wrapper every test runs under (tests/CMakeLists.txt), and the property that gives a window
# test a display of its own when the run hands them out (scripts/test).
set(VL_RUN_APART ${CMAKE_SOURCE_DIR}/tests/support/run_apart.sh)
set(VL_GL_TEST_PROPERTIES LABELS gl RESOURCE_GROUPS display:1)

# Reads cmake/levels.txt: levels_var gets one entry per level (its folders joined by ","),
# folders_var every folder, lowest level first.
function(vl_read_levels levels_var folders_var)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${CMAKE_SOURCE_DIR}/cmake/levels.txt)
  file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/levels.txt lines)
  set(levels)
  set(folders)
  foreach(line ${lines})
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" names "${line}")
    list(APPEND folders ${names})
    string(REPLACE ";" "," joined "${names}")
    list(APPEND levels "${joined}")
  endforeach()
  set(${levels_var} ${levels} PARENT_SCOPE)
  set(${folders_var} ${folders} PARENT_SCOPE)
endfunction()

# One static library per source folder, built from every .cpp in it.
function(vl_folder_library name)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  # A subsystem may call the weak stand-ins of subsystems still to come: they link after it.
  if(NOT name MATCHES "^vl_(platform|framework|graphics|shell)$")
    target_link_libraries(${name} PUBLIC vl_pending)
  endif()
  set_property(GLOBAL APPEND PROPERTY VL_LIBS ${name})
endfunction()

# vl_all: every folder library, in a link group so that folders may call each other.
function(vl_make_all)
  get_property(libs GLOBAL PROPERTY VL_LIBS)
  # The weak stand-ins go last, so that every folder's real function is found first.
  if(TARGET vl_pending)
    list(APPEND libs vl_pending)
  endif()
  add_library(vl_all INTERFACE)
  string(REPLACE ";" "," joined "${libs}")
  target_link_libraries(vl_all INTERFACE "$<LINK_GROUP:RESCAN,${joined}>")
  foreach(l ${libs})
    target_link_libraries(vl_all INTERFACE $<TARGET_PROPERTY:${l},INTERFACE_LINK_LIBRARIES>)
  endforeach()
endfunction()

# One test executable per folder: *_test.cpp runs anywhere, *_gltest.cpp needs a display
# (label gl, run under Xvfb by scripts/test).
function(vl_folder_tests name)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB plain CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB gl CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_gltest.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
  if(plain)
    add_executable(test_${name} ${plain} ${support})
    target_link_libraries(test_${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(test_${name} PRIVATE VL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                               VL_INSTALL_DIR="${VL_INSTALL_DIR}")
    gtest_discover_tests(test_${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                         DISCOVERY_TIMEOUT 60)
  endif()
  if(gl)
    add_executable(test_${name}_gl ${gl} ${support})
    target_link_libraries(test_${name}_gl PRIVATE ${A_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(test_${name}_gl PRIVATE VL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                               VL_INSTALL_DIR="${VL_INSTALL_DIR}")
    gtest_discover_tests(test_${name}_gl WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                         PROPERTIES ${VL_GL_TEST_PROPERTIES} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# A gl test executable that runs the whole simulator on a private copy of the installation
# folder (tests/render/start/default_start.cpp starts it): its own sources, linked with every
# folder library, built after the installation folder.
function(vl_private_install_test name)
  cmake_parse_arguments(A "" "" "SOURCES" ${ARGN})
  add_executable(${name} ${A_SOURCES} ${CMAKE_SOURCE_DIR}/tests/render/start/default_start.cpp
                 ${CMAKE_SOURCE_DIR}/tests/support/private_install.cpp
                 ${CMAKE_SOURCE_DIR}/tests/support/sim_driver.cpp)
  target_link_libraries(${name} PRIVATE vl_all PNG::PNG GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                             VL_INSTALL_DIR="${VL_INSTALL_DIR}")
  add_dependencies(${name} vl_install_folder)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       PROPERTIES ${VL_GL_TEST_PROPERTIES} DISCOVERY_TIMEOUT 60)
endfunction()

# Test programs' targets below dir, recursively, into out_var.
function(vl_targets_below dir out_var)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    vl_targets_below(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out_var} ${targets} PARENT_SCOPE)
endfunction()

# A source that several test programs below dir list (a support file, the folder's own support
# files in its plain and its window program) is compiled once: an object library of its own,
# whose object takes the source's place in each program's list, so that it links as a listed
# source does (every hook it defines is linked, in the same order). Programs that compile it
# with other definitions, options or include folders (a sanitized fuzz target) share it only
# with their like. A program whose list holds generator expressions (the fuzz targets, which
# share their sources themselves) is left as it is.
function(vl_share_test_sources dir)
  vl_targets_below(${dir} targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    get_target_property(srcs ${t} SOURCES)
    if(srcs MATCHES "\\$<")
      continue()
    endif()
    get_target_property(sdir ${t} SOURCE_DIR)
    get_target_property(defs ${t} COMPILE_DEFINITIONS)
    get_target_property(opts ${t} COMPILE_OPTIONS)
    get_target_property(incs ${t} INCLUDE_DIRECTORIES)
    string(MD5 flavour "${defs}|${opts}|${incs}")
    string(SUBSTRING ${flavour} 0 8 flavour)
    set(key_of_${t})
    foreach(s ${srcs})
      if(s MATCHES "^\\$<" OR NOT s MATCHES "\\.(cpp|c)$")
        list(APPEND key_of_${t} "-")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${sdir} NORMALIZE OUTPUT_VARIABLE abs)
      cmake_path(RELATIVE_PATH abs BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE rel)
      string(MAKE_C_IDENTIFIER "${rel}" id)
      set(key "${id}_${flavour}")
      list(APPEND key_of_${t} ${key})
      set(src_of_${key} ${abs})
      set(like_${key} ${t})
      list(APPEND users_${key} ${t})
    endforeach()
  endforeach()
  foreach(t ${targets})
    if(NOT DEFINED key_of_${t})
      continue()
    endif()
    get_target_property(srcs ${t} SOURCES)
    set(new)
    set(i 0)
    foreach(s ${srcs})
      list(GET key_of_${t} ${i} key)
      math(EXPR i "${i}+1")
      list(LENGTH users_${key} uses)
      if(key STREQUAL "-" OR uses LESS 2)
        list(APPEND new "${s}")
        continue()
      endif()
      set(lib vl_obj_${key})
      if(NOT TARGET ${lib})
        set(like ${like_${key}})
        add_library(${lib} OBJECT ${src_of_${key}})
        get_target_property(defs ${like} COMPILE_DEFINITIONS)
        get_target_property(opts ${like} COMPILE_OPTIONS)
        get_target_property(incs ${like} INCLUDE_DIRECTORIES)
        if(defs)
          target_compile_definitions(${lib} PRIVATE ${defs})
        endif()
        if(opts)
          target_compile_options(${lib} PRIVATE ${opts})
        endif()
        if(incs)
          set_property(TARGET ${lib} PROPERTY INCLUDE_DIRECTORIES ${incs})
        endif()
        # Its headers: those of every folder library, the test framework and the libraries
        # the test programs use.
        target_link_libraries(${lib} PRIVATE vl_all GTest::gtest GTest::gmock PNG::PNG)
        if(TARGET Freetype::Freetype)
          target_link_libraries(${lib} PRIVATE Freetype::Freetype)
        endif()
      endif()
      list(APPEND new "$<TARGET_OBJECTS:${lib}>")
    endforeach()
    set_property(TARGET ${t} PROPERTY SOURCES ${new})
  endforeach()
endfunction()
