# The kinds of target that the folders declare. PUBLIC and PRIVATE name the libraries to link.

# Everything that makes up the app folder.
add_custom_target(app)

# Where each of our DLLs lies in memory. A DLL that finds its place taken is moved, at a cost at every start, so they
# lie clear of each other, of the C++ runtime's DLLs and of Wine's, which in Wine 8 leave 0x5E000000-0x614FFFFF free.
# Each place leaves room for the check build, which is several times larger; tests/images checks all of it.
set(signdeck_image_bases
  Wk 0x5E000000 Sharekit 0x5E800000 Directory 0x5EC00000 FwBase 0x5EE00000 Basekit 0x5EF00000 Camlink 0x5F000000
  Pixkit32 0x5F100000 FwUtil 0x5F200000 Visagepak 0x5F300000 Runkit 0x5F400000 Signhub 0x5F500000
  Signdeck 0x60000000)

function(_signdeck_own_code name)
  cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE" ${ARGN})
  target_compile_options(${name} PRIVATE ${SIGNDECK_COMPILE_OPTIONS})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

function(_signdeck_executable name)
  add_executable(${name} ${ARGN})
  add_dependencies(${name} runtime skin)
  if(SIGNDECK_CHECK)
    target_link_libraries(${name} PRIVATE guard_heap)
  endif()
endfunction()

# signdeck_layer(name [EXCLUDE files...] [PUBLIC ...] [PRIVATE ...])
# A static library of the current folder. Its headers are "name/header.h" to those who link it and cannot be found by
# anyone else, so an include against the layering does not compile.
function(signdeck_layer name)
  cmake_parse_arguments(arg "" "" "EXCLUDE;PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.cpp *.h)
  list(REMOVE_ITEM sources ${arg_EXCLUDE} "")
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)

  set(include_root "${PROJECT_BINARY_DIR}/layers/${name}")
  file(MAKE_DIRECTORY "${include_root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${include_root}/${name}" SYMBOLIC)
  target_include_directories(${name} PUBLIC "${include_root}")
  _signdeck_own_code(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# signdeck_dll(name OUTPUT File SOURCES ... [DEF file] [PUBLIC ...] [PRIVATE ...])
# A DLL in the app folder. It exports what is marked dllexport and, undecorated, what the DEF file lists.
function(signdeck_dll name)
  cmake_parse_arguments(arg "" "OUTPUT;DEF" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} SHARED ${arg_SOURCES} ${arg_DEF})
  string(TOUPPER "${name}_EXPORTS" building)
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${arg_OUTPUT} DEFINE_SYMBOL ${building})
  list(FIND signdeck_image_bases ${arg_OUTPUT} place)
  if(place EQUAL -1)
    message(FATAL_ERROR "${arg_OUTPUT}.dll has no place in signdeck_image_bases")
  endif()
  math(EXPR place "${place} + 1")
  list(GET signdeck_image_bases ${place} base)
  target_link_options(${name} PRIVATE LINKER:--image-base=${base})
  if(arg_DEF)
    target_link_options(${name} PRIVATE LINKER:--kill-at,--enable-stdcall-fixup)
  endif()
  _signdeck_own_code(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  add_dependencies(app ${name})
endfunction()

# signdeck_platform_library(name OUTPUT File [DEF file] [PUBLIC ...] [PRIVATE ...])
# A DLL of the current folder's src/, whose interface is in its include/. NAME_EXPORTS is defined while it is built.
function(signdeck_platform_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/*.cpp)
  signdeck_dll(${name} SOURCES ${sources} ${ARGN})
  target_include_directories(${name} PUBLIC include PRIVATE src)
endfunction()

# signdeck_program(name OUTPUT File [WINDOWED] SOURCES ... [PRIVATE ...] [NEEDS targets...])
# A program in the app folder that starts at wmain or, if WINDOWED, at wWinMain. NEEDS names what it loads or starts.
function(signdeck_program name)
  cmake_parse_arguments(arg "WINDOWED" "OUTPUT" "SOURCES;PRIVATE;NEEDS" ${ARGN})
  _signdeck_executable(${name} ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${arg_OUTPUT} WIN32_EXECUTABLE ${arg_WINDOWED})
  target_link_options(${name} PRIVATE -municode)
  _signdeck_own_code(${name} PRIVATE ${arg_PRIVATE})
  add_dependencies(${name} runtime ${arg_NEEDS})
  if(NOT CMAKE_CURRENT_SOURCE_DIR STREQUAL "${PROJECT_SOURCE_DIR}/bench")
    add_dependencies(app ${name})
  endif()
endfunction()

# signdeck_test(name [PRIVATE ...] [NEEDS targets...])
# The program name_test, from the current folder's own sources; subfolders are left for helper programs.
function(signdeck_test name)
  cmake_parse_arguments(arg "" "" "PRIVATE;NEEDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  _signdeck_executable(${name}_test ${sources})
  _signdeck_own_code(${name}_test PRIVATE support ${arg_PRIVATE})
  add_dependencies(${name}_test runtime ${arg_NEEDS})
  signdeck_suite(${name} "${CMAKE_CURRENT_SOURCE_DIR}" program ${name}_test)
endfunction()

# Tells scripts/run_tests.py of a suite, and makes name_suite the target that builds what it runs.
function(signdeck_suite name folder kind target)
  if(NOT TARGET ${name}_suite)
    add_custom_target(${name}_suite)
    file(APPEND "${PROJECT_BINARY_DIR}/suites.tsv" "${name}\t${folder}\t${kind}\n")
  endif()
  add_dependencies(${name}_suite ${target})
endfunction()
