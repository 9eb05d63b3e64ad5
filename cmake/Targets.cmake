set(BILLIARDS_ASSETS ${PROJECT_BINARY_DIR}/share/cue-and-rail)

function(billiards_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(billiards_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional>
        <map> <memory> <mutex> <optional> <set> <span> <string> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# A layer is every source under its folders. It is linked as plain objects, because components and
# windows register themselves and an archive would drop those that only a template names.
function(billiards_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;EXCLUDE;ON")
    billiards_sources(sources ${LAYER_FOLDERS})
    if(LAYER_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${LAYER_EXCLUDE})
    endif()
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${LAYER_ON})
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    # CMake counts the precompiled header among the objects.
    target_link_libraries(${name} PUBLIC ${LAYER_ON} INTERFACE $<FILTER:$<TARGET_OBJECTS:${name}>,INCLUDE,o$>)
    billiards_precompile(${name})
endfunction()

# A program that runs the game's code and therefore needs the baked assets beside it.
function(billiards_program name)
    cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "" "" "FOLDERS;SOURCES;ON")
    if(PROGRAM_FOLDERS)
        billiards_sources(sources ${PROGRAM_FOLDERS})
    endif()
    add_executable(${name} ${sources} ${PROGRAM_SOURCES})
    # Linked directly, the top layer's objects would be passed twice.
    add_library(${name}-layers INTERFACE)
    target_link_libraries(${name}-layers INTERFACE ${PROGRAM_ON})
    target_link_libraries(${name} PRIVATE ${name}-layers)
    add_dependencies(${name} assets)
endfunction()
