/*
 * Scales a length by the ScaleFactor of this run state.
 */
#include "run_state.h"

#include "formatting.h"

int TRunState::Scaled(int n) const {
    return ScaledLength(n, ScaleFactor);
}
