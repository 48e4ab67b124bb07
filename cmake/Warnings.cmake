# Every target of the project gets the same strict warnings.
function(vellorind_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
