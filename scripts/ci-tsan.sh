#!/usr/bin/env bash
# Builds the tests of the threads (evaluator turns, drawing passes and their worker, the window's
# passes and value tables) with ThreadSanitizer into build-tsan/ and runs them. Qt itself is not
# instrumented: the suppressions name only Qt's libraries, never a frame of ours.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORIND_SANITIZE=thread \
    -DVELLORIND_BUILD_TESTS=ON -DVELLORIND_WERROR=ON
cmake --build build-tsan -j "$(nproc)" \
    --target expr_evaluator_test graph_test window_events_test main_window_test
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp"
# TSan aborts at start when the kernel randomises addresses more than it expects; a run without
# randomisation avoids that on any host.
QT_QPA_PLATFORM=offscreen setarch "$(uname -m)" -R ctest --test-dir build-tsan \
    --output-on-failure -j "$(nproc)" \
    -R '^((Evaluators|PassCancellation|PassWorker|ResponsiveWindow|PlotPass|PictureCommands)\.|ValueTable\.RunsBesideADrawingPass)'
