#pragma once
// Inflection points and vertices inside the stretches where f, f' and f'' are continuous:
// sign changes of f'' and of the numerator of kappa' between grid points, each located by
// root finding on the jets.

#include "break_search.h"
#include "expr/curve_analysis.h"

#include <vector>

// `breaks` as FindBreaks gives them for the same grid.
std::vector<TFinding> FindMarks(TJetSampler& sampler, const std::vector<TJetPoint>& grid,
                                const std::vector<TBreak>& breaks);

// kappa = f'' / (1 + f'^2)^(3/2).
double CurvatureOf(const TJet& jet);

// The sign of f'', 0 where it is zero to rounding.
int SecondDerivativeSign(const TJet& jet);

// The same at p, 0 also where the rounding noise of its jet could explain it.
int SecondDerivativeSignAt(TJetSampler& sampler, const TJetPoint& p);
