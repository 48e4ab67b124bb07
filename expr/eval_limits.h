#pragma once
// The evaluator's limits, each the bound of a cost that a typed formula could otherwise drive
// without end. A formula's length has no bound of its own: with nesting bounded, reading it
// costs time in proportion to its length and stack space in proportion to MaxNestingDepth.

#include <cstddef>

// Brackets and function arguments open deeper than this read as the end of the formula: the
// parser recurses once per level, and deeper recursion would exhaust the stack.
inline constexpr int MaxNestingDepth = 256;

// Passes of one binomial coefficient '~' before it gives up (0, esDomain). A formula may
// hold hundreds of binomials, and each is paid for at every column of a drawing pass.
inline constexpr int BinomialPassLimit = 1000;

// F1 to F5 may name each other; a chain of auxiliary formulas deeper than this is refused
// (0, esSyntax) instead of recursing until the stack runs out.
inline constexpr int MaxAuxNesting = 8;

// Compiled formulas kept, keyed by their text. A formula and the auxiliary formulas it names
// are at most six texts in use at once; with more entries than that, the least recently used
// one is never running when it is replaced.
inline constexpr std::size_t FormulaCacheSize = 16;

// Values a compiled formula may hold at once on the machine stack; deeper programs take
// their stack from the heap.
inline constexpr std::size_t LocalStackSize = 64;
