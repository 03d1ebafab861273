# signdeck_assets(name DESTINATION folder FOLDERS folders...)
# A target that brings the given folders, in the same shape, to a folder under the app folder. A file `x.EXT.svg` is
# rendered to `x.EXT`, as a JPEG for .jpg, a GIF for .gif and a PNG otherwise; any other file is copied.
function(signdeck_assets name)
  cmake_parse_arguments(arg "" "DESTINATION" "FOLDERS" ${ARGN})
  list(TRANSFORM arg_FOLDERS APPEND "/*")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${arg_FOLDERS})

  set(outputs)
  foreach(file IN LISTS files)
    set(source "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
    string(REGEX REPLACE "(\\.[a-z]+)\\.svg$" "\\1" made "${file}")
    cmake_path(SET output NORMALIZE "${SIGNDECK_APP_DIR}/${arg_DESTINATION}/${made}")
    if(made STREQUAL file)
      set(commands COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${output}")
    elseif(made MATCHES "\\.(jpg|gif)$")
      set(commands COMMAND rsvg-convert --background-color white --output "${output}" "${source}"
                   COMMAND convert-im6 "png:${output}" -quality 92 "${output}")
    else()
      set(commands COMMAND rsvg-convert --output "${output}" "${source}")
    endif()
    add_custom_command(OUTPUT "${output}" ${commands} DEPENDS "${source}" COMMENT "Making ${made}" VERBATIM)
    list(APPEND outputs "${output}")
  endforeach()

  add_custom_target(${name} ALL DEPENDS ${outputs})
  add_dependencies(app ${name})
endfunction()
