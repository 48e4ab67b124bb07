/*
 * Binds ScaledLength to this run's ScaleFactor, which is 0 until set.
 */
#include "script/run_state.h"

#include "format/pixel_clamp.h"

int TRunState::Scaled(int n) const {
    return ScaledLength(n, ScaleFactor);
}
