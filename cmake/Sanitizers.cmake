# ASan and UBSan with float-to-integer overflow checks, stopping at the first report: the one
# list that the sanitizer build of the suite and the fuzzers both use.
set(VELLORIND_SANITIZER_FLAGS
    -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
# ThreadSanitizer, for the threads of the passes and the value tables.
set(VELLORIND_THREAD_SANITIZER_FLAGS -fsanitize=thread -fno-omit-frame-pointer)

# The flags VELLORIND_SANITIZE asks for: thread, or ON / address.
function(vellorind_sanitizer_flags out)
    if(VELLORIND_SANITIZE STREQUAL "thread")
        set(${out} ${VELLORIND_THREAD_SANITIZER_FLAGS} PARENT_SCOPE)
    elseif(VELLORIND_SANITIZE STREQUAL "address" OR VELLORIND_SANITIZE)
        set(${out} ${VELLORIND_SANITIZER_FLAGS} PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()
