# Windows DLLs that our binaries need only now and then: for a download, a saved password, a signature, a sound. Linked
# through `delayed_NAME` in place of `NAME`, each is loaded at the first call into it rather than at the start of every
# process, where under Wine each costs milliseconds, and more for the DLLs that it brings in turn. A DLL belongs here only
# when a start does not load it anyway, and when every function of it that we call reports a failure by returning zero,
# or, for those listed as returning a status, by returning an error: that is what a call gets when the DLL or the
# function is missing (sharekit/delay_load.h). docs/testing.md says how to measure and check all of this.
set(signdeck_delay_loaded comctl32 crypt32 imagehlp netapi32 winhttp winmm)
set(signdeck_delay_loaded_with_status netapi32)

set(delay_folder "${PROJECT_BINARY_DIR}/delay_load")
file(MAKE_DIRECTORY "${delay_folder}")
set(delayed_functions "")
foreach(dll IN LISTS signdeck_delay_loaded)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=lib${dll}.a
    OUTPUT_VARIABLE import_library OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${import_library}")

  # The ordinary import library names every export of the DLL as __imp__Name@ArgumentBytes, and gives each function,
  # but no data, a stub _Name@ArgumentBytes. Only functions can be had at their first call.
  execute_process(COMMAND "${CMAKE_NM}" --defined-only "${import_library}"
    OUTPUT_VARIABLE symbols ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL " I __imp__[^\n]+" imports "${symbols}")
  list(TRANSFORM imports REPLACE " I __imp__" "")
  string(REGEX MATCHALL " T _[^\n]+" stubs "${symbols}")
  list(TRANSFORM stubs REPLACE " T _" "")
  list(REMOVE_DUPLICATES imports)
  set(functions ${imports})
  list(REMOVE_ITEM imports ${stubs})
  list(REMOVE_ITEM functions ${imports})
  list(JOIN functions "\n" exports)
  set(def "${delay_folder}/${dll}.def")
  file(WRITE "${def}" "EXPORTS\n${exports}\n")

  list(FIND signdeck_delay_loaded_with_status ${dll} status)
  if(status EQUAL -1)
    set(failure DelayedFailure::Zero)
  else()
    set(failure DelayedFailure::Status)
  endif()
  foreach(function IN LISTS functions)
    if(function MATCHES "^(.+)@([0-9]+)$")
      string(APPEND delayed_functions "{\"${dll}.dll\", \"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}, ${failure}},\n")
    else()
      string(APPEND delayed_functions "{\"${dll}.dll\", \"${function}\", 0, ${failure}},\n")
    endif()
  endforeach()

  # dlltool puts the delayed tables into the sections of ordinary imports, where the linker drops the code that they
  # point to until the first call, as it drops the unused stubs of ordinary imports. In sections of their own they keep
  # it. There the linker of binutils 2.40 orders input sections by name alone, so each DLL and each role gets a name of
  # its own, and one that sorts in the order of a table: the start of every table from the library's head, then one
  # entry of each table from every function, in the same order in all of them, then the zeros that end the tables,
  # from its tail. The dollar sign sorts before any letter of a DLL's name, so no DLL's sections fall between another's.
  set(library "${delay_folder}/lib${dll}_delayed.a")
  execute_process(COMMAND "${CMAKE_DLLTOOL}" --kill-at --dllname ${dll}.dll --input-def "${def}"
    --output-delaylib "lib${dll}_delayed.a" --temp-prefix ${dll}_ WORKING_DIRECTORY "${delay_folder}"
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${CMAKE_AR}" x "${library}" ${dll}_h.o ${dll}_t.o
    WORKING_DIRECTORY "${delay_folder}" COMMAND_ERROR_IS_FATAL ANY)
  set(role 0)
  foreach(object IN ITEMS "${delay_folder}/${dll}_h.o" "${library}" "${delay_folder}/${dll}_t.o")
    math(EXPR role "${role} + 1")
    set(renames)
    foreach(part IN ITEMS 2 4 5 6 7)
      list(APPEND renames --rename-section ".idata$${part}=.data$delay${part}$${dll}$${role}")
    endforeach()
    execute_process(COMMAND "${CMAKE_OBJCOPY}" ${renames} "${object}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  execute_process(COMMAND "${CMAKE_AR}" r "${library}" ${dll}_h.o ${dll}_t.o
    WORKING_DIRECTORY "${delay_folder}" COMMAND_ERROR_IS_FATAL ANY)

  add_library(delayed_${dll} INTERFACE)
  target_link_libraries(delayed_${dll} INTERFACE "${library}")
  # Each binary has its own copy of the code that loads the DLL, and so its own hook for a failure.
  target_sources(delayed_${dll} INTERFACE "${PROJECT_SOURCE_DIR}/platform/sharekit/delay_load_hook/hook.cpp")
endforeach()
# Written only when it changes, so that a new configuration does not rebuild Sharekit.
file(CONFIGURE OUTPUT "${delay_folder}/delayed_functions.inc" CONTENT "${delayed_functions}")
# The hook's definition sits in static libraries, which the linker would leave out: nothing asks for it until the CRT's
# delay-load helper does, after our libraries.
add_link_options(LINKER:--undefined=___pfnDliFailureHook2)
