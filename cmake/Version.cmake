# The project's version for the programs: the target vellorind_version gives them the generated
# header "vellorind/version.h".
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/include/vellorind/version.h @ONLY)
add_library(vellorind_version INTERFACE)
target_include_directories(vellorind_version
    INTERFACE ${CMAKE_CURRENT_BINARY_DIR}/generated/include)
