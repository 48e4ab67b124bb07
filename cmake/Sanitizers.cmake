# ASan and UBSan with float-to-integer overflow checks, stopping at the first report: the one
# list that the sanitizer build of the suite and the fuzzers both use.
set(VELLORIND_SANITIZER_FLAGS
    -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
