# Sets `result` to the sources in and below the current folder, but for those in the folders named after it.
function(korvan_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    foreach(folder IN LISTS ARGN)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# korvan_layer(<target> [USES <layers below>...] [EXCEPT <sub-folders that are targets of their own>...])
# Makes the current folder one library.
function(korvan_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;EXCEPT")
    korvan_sources(sources ${layer_EXCEPT})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${layer_USES})
endfunction()
