#pragma once
// The configuration script built into the window.

#include "run_state.h"

const TScriptLines& BuiltInScript();
