# How every target of the project is built, and the shape of its libraries.
include(${CMAKE_CURRENT_LIST_DIR}/Sanitizers.cmake)

# Strict warnings (errors with VELLORIND_WERROR) and, with VELLORIND_SANITIZE, the sanitizers.
function(vellorind_target_options target)
    # Designated initializers leave the members they do not name at their defaults on purpose.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                                             -Wno-missing-field-initializers)
    if(VELLORIND_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    vellorind_sanitizer_flags(sanitizers)
    target_compile_options(${target} PRIVATE ${sanitizers})
    target_link_options(${target} PRIVATE ${sanitizers})
endfunction()

# A static library of one folder. Its public headers live in include/<folder>/ and are
# included as "<folder>/name.h"; the headers beside its sources are its own. Tests,
# benchmarks and fuzzers that look inside link <name>_internals instead.
function(vellorind_add_library name)
    cmake_parse_arguments(arg "" "" "SOURCES" ${ARGN})
    add_library(${name} STATIC ${arg_SOURCES})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
        target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
    endif()
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    vellorind_target_options(${name})
    add_library(${name}_internals INTERFACE)
    target_include_directories(${name}_internals INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}_internals INTERFACE ${name})
endfunction()
