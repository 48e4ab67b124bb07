# The special keywords keep their own source list.
target_sources(vellorind_expr PRIVATE special_keywords.cpp)
