#pragma once
// The special keywords on jets: F1-F5 run on jets themselves, BETA is composed from three
// gamma jets, MCARLO declines, and the others take the derivatives of their own routine.

#include "jet_context.h"

TJetValue SpecialJet(int code, const TJetValue& u, TJetContext& context);
