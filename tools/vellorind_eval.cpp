// vellorind-eval: evaluates formulas of the formula language without the window.
#include "eval_tool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::ios::sync_with_stdio(false);
    return RunEvalTool(args, std::cin, std::cout, std::cerr);
}
