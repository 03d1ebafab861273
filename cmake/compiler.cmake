# The language, the options of the two builds, and the C++ runtime beside the binaries.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${SIGNDECK_APP_DIR}")
set(CMAKE_SHARED_LIBRARY_PREFIX "")
# A static library need not wait for the libraries that it will be linked with.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
# SSE2 arithmetic rounds the same in every build, which the x87's does not. Windows aligns the stack to 4 bytes only.
add_compile_options(-msse2 -mfpmath=sse -mstackrealign)
add_link_options(LINKER:--exclude-all-symbols)

# For our own code only.
set(SIGNDECK_COMPILE_OPTIONS -Wall -Wextra -Werror -Wno-missing-field-initializers)
# The runtime is shared: with a copy in each DLL, an exception that crosses from one to another ends the process.
set(runtime_dlls libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)

if(SIGNDECK_CHECK)
  # Wine's backtraces read DWARF 4 and nothing newer.
  add_compile_options(-Og -gdwarf-4 -g1 -D_GLIBCXX_ASSERTIONS)
  list(APPEND SIGNDECK_COMPILE_OPTIONS -fsanitize=undefined -fsanitize-undefined-trap-on-error -fstack-protector-strong)
  add_link_options(-fstack-protector-strong)
  list(APPEND runtime_dlls libssp-0.dll)
else()
  add_link_options(-s)
endif()

foreach(dll IN LISTS runtime_dlls)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
    OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
  add_custom_command(OUTPUT "${SIGNDECK_APP_DIR}/${dll}" DEPENDS "${source}" COMMENT "Copying ${dll}" VERBATIM
    COMMAND "${CMAKE_STRIP}" -o "${SIGNDECK_APP_DIR}/${dll}" "${source}")
endforeach()
list(TRANSFORM runtime_dlls PREPEND "${SIGNDECK_APP_DIR}/")
add_custom_target(runtime DEPENDS ${runtime_dlls})
