#pragma once
// The type of an elementary keyword's rule on jets, which the keyword table names beside the
// keyword's plain function.

struct TSlopes;
struct TTaylor;
struct TJetContext;

// The derivatives of one keyword's result, given its argument and the value the plain
// function gave; mixes the keyword's discrete choices into the context's piece key.
using TJetRule = TSlopes (*)(const TTaylor& u, double value, TJetContext& context);
