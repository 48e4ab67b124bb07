#pragma once
// The configuration script built into the window.

#include "script/run_state.h"

const TScriptLines& BuiltInScript();
