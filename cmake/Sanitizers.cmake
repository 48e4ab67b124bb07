# One switch turns on ASan and UBSan (with float-to-integer overflow checks) for the whole tree.
if(VELLORIND_SANITIZE)
    set(sanitize_flags -fsanitize=address,undefined,float-cast-overflow
                       -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${sanitize_flags})
    add_link_options(${sanitize_flags})
endif()
