// vellorind-eval: single values, batch runs, tables, text conversion and errors.
#include "eval_tool.h"
#include "expr/fktint.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ToolRun {
    int exitStatus;
    std::string out;
    std::string err;
};

ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    ResetEvaluatorState();
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunEvalTool(args, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(EvalTool, PrintsValueAndStatusName) {
    EXPECT_EQ(RunTool({"SIN(X)", "0.5"}).out, "0.47942553860420301 esOk\n");
    EXPECT_EQ(RunTool({"1/0", "0"}).out, "10000000000 esDomain\n");
    EXPECT_EQ(RunTool({"", "-1e3"}).out, "0 esSyntax\n");
}

TEST(EvalTool, BatchCarriesParamPAndAnswersEveryLine) {
    const auto run = RunTool({"--batch"}, "0\tLOG(8;2)\n1.5\tP*X\n2\t\n-3\tINT(X)\r\n0\tX)+5\t7\n");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "3\t0\n3\t0\n0\t1\n-4\t3\n0\t0\n");
    EXPECT_EQ(run.err, "");
}

TEST(EvalTool, BatchEndsLinesAtLfCrLfAndLoneCr) {
    struct Case {
        const char* input;
        const char* answers;
    };
    const Case cases[] = {
        {"1\tX\r2\tX\r3\tX\r", "1\t0\n2\t0\n3\t0\n"},
        {"1\tX\r\n2\tX\n3\tX", "1\t0\n2\t0\n3\t0\n"},
        {"1\tX\n2\tX\r\n3\tX\r", "1\t0\n2\t0\n3\t0\n"},
    };
    for (const auto& [input, answers] : cases) {
        SCOPED_TRACE(input);
        const auto run = RunTool({"--batch"}, input);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.out, answers);
        EXPECT_EQ(run.err, "");
    }
}

TEST(EvalTool, BatchCountsLinesEndedByLoneCr) {
    const auto run = RunTool({"--batch"}, "1\tX\r2\tX\r\nx\tX\r4\tX\r");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "1\t0\n2\t0\n");
    EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;
}

TEST(EvalTool, BatchConvertsUtf8LettersToWindows1252) {
    const auto run = RunTool({"--batch"}, "0\tLN(\xC3\x89)\n0\t2\xC2\xB7"
                                          "3\n0\t1.5\xC3\xA9\n0\tLN(\xC9)\n");
    EXPECT_EQ(run.out, "1\t0\n6\t0\n15\t0\n1\t0\n");
}

TEST(EvalTool, MalformedAbscissaStopsAfterTheEarlierAnswers) {
    const char* malformed[] = {"1,5\tX", "abc\tX", "\tX", "1.5", "nan\tX", "1.5x\tX"};
    for (const char* line : malformed) {
        SCOPED_TRACE(line);
        const auto run = RunTool({"--batch"}, std::string("2\tX\n") + line + "\n3\tX\n");
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "2\t0\n");
        EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
    }
}

TEST(EvalTool, TablePrintsCsvRows) {
    const auto run = RunTool({"--table", "X^2", "0", "0.3", "0.1"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "x,f(x),status\n0,0,esOk\n0.1,0.010000000000000002,esOk\n"
                       "0.2,0.040000000000000008,esOk\n0.3,0.089999999999999997,esOk\n");
    EXPECT_EQ(RunTool({"--table", "X", "1", "0", "-0.5"}).out,
              "x,f(x),status\n1,1,esOk\n0.5,0.5,esOk\n0,0,esOk\n");
}

TEST(EvalTool, RejectsWrongUse) {
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"X"},
        {"X", "1,5"},
        {"--table", "X", "0", "1", "0"},
        {"--table", "X", "0", "1", "-1"},
        {"--table", "X", "0", "1e9", "0.0001"},
        {"--frobnicate", "1"},
    };
    for (const auto& args : wrong) {
        SCOPED_TRACE(args.empty() ? "" : args[0]);
        const auto run = RunTool(args);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_FALSE(run.err.empty());
    }
    EXPECT_EQ(RunTool({"--help"}).exitStatus, 0);
}

TEST(FormulaBytes, ConvertsOnlyValidUtf8WithFormulaLetters) {
    EXPECT_EQ(FormulaBytes("X*\xC3\x89"), "X*\xC9");
    EXPECT_EQ(FormulaBytes("\xC3\xBC+\xC2\xB7+\xE2\x82\xAC+\xE2\x88\x9A"), "\xFC+\xB7+\x80+?");
    EXPECT_EQ(FormulaBytes("\xC3\x89\xFF"), "\xC3\x89\xFF"); // not UTF-8: kept as it is
    EXPECT_EQ(FormulaBytes("\xC3\xBC"), "\xC3\xBC");         // no formula letter: kept
}

TEST(ParseAbscissa, AcceptsDecimalNumbersOnly) {
    EXPECT_EQ(ParseAbscissa("-2.5"), -2.5);
    EXPECT_EQ(ParseAbscissa("+.5"), 0.5);
    EXPECT_EQ(ParseAbscissa("1e-3"), 1e-3);
    for (const char* bad : {"", "+", "+-1", "1,5", " 1", "inf", "nan", "1e999", "0x10"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseAbscissa(bad).has_value());
    }
}

} // namespace
