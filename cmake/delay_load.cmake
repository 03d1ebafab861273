# Windows DLLs that our binaries need only now and then: for a download, a saved password, a signature, a sound. Linked
# through `delayed_NAME` in place of `NAME`, each is loaded at the first call into it rather than at the start of every
# process, where under Wine each costs milliseconds, and more for the DLLs that it brings in turn. Only functions can be
# imported this way, not data.
set(signdeck_delay_loaded bcrypt comctl32 crypt32 imagehlp netapi32 shell32 winhttp winmm ws2_32)

set(delay_folder "${PROJECT_BINARY_DIR}/delay_load")
file(MAKE_DIRECTORY "${delay_folder}")
foreach(dll IN LISTS signdeck_delay_loaded)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=lib${dll}.a
    OUTPUT_VARIABLE import_library OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${import_library}")

  # The ordinary import library names every function of the DLL, as __imp__Name@ArgumentBytes.
  execute_process(COMMAND "${CMAKE_NM}" --defined-only "${import_library}"
    OUTPUT_VARIABLE symbols ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL " I __imp__[^\n]+" imports "${symbols}")
  list(TRANSFORM imports REPLACE " I __imp__" "")
  list(REMOVE_DUPLICATES imports)
  list(JOIN imports "\n" exports)
  set(def "${delay_folder}/${dll}.def")
  file(WRITE "${def}" "EXPORTS\n${exports}\n")

  # dlltool puts the delayed tables into the sections of ordinary imports, where the linker drops the code that they
  # point to until the first call, as it drops the unused stubs of ordinary imports. In sections of their own they keep
  # it. Each member of the library adds one entry to every table, so a function's slot and name keep matching places.
  set(library "${delay_folder}/lib${dll}_delayed.a")
  execute_process(COMMAND "${CMAKE_DLLTOOL}" --kill-at --dllname ${dll}.dll --input-def "${def}"
    --output-delaylib "${library}" COMMAND_ERROR_IS_FATAL ANY)
  set(renames)
  foreach(part IN ITEMS 2 4 5 6 7)
    list(APPEND renames --rename-section ".idata$${part}=.data$delay${part}")
  endforeach()
  execute_process(COMMAND "${CMAKE_OBJCOPY}" ${renames} "${library}" COMMAND_ERROR_IS_FATAL ANY)

  add_library(delayed_${dll} INTERFACE)
  target_link_libraries(delayed_${dll} INTERFACE "${library}")
endforeach()
