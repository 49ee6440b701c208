include(GoogleTest)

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
    # The tests of one folder share its working folder (and the logs the program opens
    # there): they take turns, while different folders run side by side.
    gtest_discover_tests(test_${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                         PROPERTIES RESOURCE_LOCK folder_${name} DISCOVERY_TIMEOUT 60)
  endif()
  if(gl)
    add_executable(test_${name}_gl ${gl} ${support})
    target_link_libraries(test_${name}_gl PRIVATE ${A_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(test_${name}_gl PRIVATE VL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                               VL_INSTALL_DIR="${VL_INSTALL_DIR}")
    gtest_discover_tests(test_${name}_gl WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                         PROPERTIES LABELS gl DISCOVERY_TIMEOUT 60)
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
                       PROPERTIES LABELS gl DISCOVERY_TIMEOUT 60)
endfunction()
