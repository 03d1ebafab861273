# Libraries compiled from the sources that scripts/setup fetches. Each is built only when something links it.

function(third_party_library name include_dir)
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${ARGN})
  target_include_directories(${name} SYSTEM PUBLIC "${include_dir}")
endfunction()

set(sources "${PROJECT_SOURCE_DIR}/build/third_party")

file(GLOB jsoncpp_sources "${sources}/libjsoncpp/src/lib_json/*.cpp")
third_party_library(jsoncpp "${sources}/libjsoncpp/include" ${jsoncpp_sources})
third_party_library(pugixml "${sources}/pugixml/src" "${sources}/pugixml/src/pugixml.cpp")
third_party_library(qrcodegen "${sources}/qr-code-generator/cpp" "${sources}/qr-code-generator/cpp/qrcodegen.cpp")

# As one header it is slow to compile, so its own script splits it into declarations and a source file.
set(split "${PROJECT_BINARY_DIR}/httplib")
if(NOT EXISTS "${split}/httplib.cc")
  execute_process(COMMAND python3 "${sources}/cpp-httplib/split.py" --out "${split}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()
third_party_library(httplib "${split}" "${split}/httplib.cc")
target_link_libraries(httplib PUBLIC ws2_32)

if(SIGNDECK_CHECK)
  foreach(name IN ITEMS test mock)
    set(folder /usr/src/googletest/google${name})
    third_party_library(g${name} "${folder}/include" "${folder}/src/g${name}-all.cc")
    target_include_directories(g${name} PRIVATE "${folder}")
  endforeach()
  target_link_libraries(gmock PUBLIC gtest)
endif()
