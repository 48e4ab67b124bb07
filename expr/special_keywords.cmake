# The special keywords keep their own source list.
target_sources(vellorind_expr PRIVATE
    special_keywords.cpp
    special_gamma.cpp
    special_integrals.cpp
    special_normal.cpp
    special_totient.cpp
    special_random.cpp)
