// vellorind-eval: single values, batch runs, tables, text conversion and errors.
#include "eval_tool.h"
#include "expr/fktint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Holds one run's outcome so a test can compare exit status and both streams separately. RunTool
// fills it by position, so reordering the two string members would swap them without a compile
// error.
struct ToolRun {
    int exitStatus;
    std::string out;
    std::string err;
};

// Takes the streams from the caller, so tests can pass a stream that fails to read or write;
// RunTool goes through it with string streams.
int RunToolOn(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err) {
    return RunEvalTool(args, in, out, err);
}

// Runs the tool on strings in memory. With the default empty input, --batch would meet the end of
// its input at once.
ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunToolOn(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Takes `room` bytes and then refuses to write, as a full disk does.
class FullOutput : public std::streambuf {
  public:
    explicit FullOutput(std::size_t room) : room_(room) {}

  protected:
    // No put area is ever set, so each character written arrives here and the room is counted
    // exactly. An eof argument carries no character to store; it is answered with a value other
    // than eof, which means success. Returning eof makes the ostream set its badbit, which is how
    // the failure reaches the writer.
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (room_ == 0) return traits_type::eof();
        --room_;
        return c;
    }

  private:
    // Characters still accepted. It is tested for 0 before each decrement, so the unsigned count
    // can't wrap around.
    std::size_t room_;
};

// Yields `data` and then fails to read, as a directory given as standard input does.
class BrokenInput : public std::streambuf {
  public:
    // The get area must point into the member: the parameter has been moved from by then and ends
    // with the constructor. The buffer stays valid only while data_ is neither changed nor moved.
    explicit BrokenInput(std::string data) : data_(std::move(data)) {
        setg(data_.data(), data_.data(), data_.data() + data_.size());
    }

  protected:
    // Called only once the get area is used up, so the data is delivered first. The input
    // functions of istream catch the exception and set badbit, which sets a read error apart from
    // a plain end of input.
    int_type underflow() override { throw std::ios_base::failure("read error"); }

  private:
    std::string data_;
};

TEST(EvalTool, PrintsValueAndStatusName) {
    // Values are printed with up to 17 significant digits, enough to restore the same double. A
    // failed evaluation still prints a number beside its status: 1/0 gives 10000000000, the empty
    // formula 0. In the last call, -1e3 starts with a dash and is still taken as X, not as an
    // option.
    EXPECT_EQ(RunTool({"SIN(X)", "0.5"}).out, "0.47942553860420301 esOk\n");
    EXPECT_EQ(RunTool({"1/0", "0"}).out, "10000000000 esDomain\n");
    EXPECT_EQ(RunTool({"", "-1e3"}).out, "0 esSyntax\n");
}

// A formula argument is upper-cased as the formula box does, letters of the code page
// included (é is Euler's number É); --batch reads its formulas as they stand.
TEST(EvalTool, UpperCasesAFormulaArgumentButNotABatchLine) {
    EXPECT_EQ(RunTool({"x*sin(x)", "0.5"}).out, RunTool({"X*SIN(X)", "0.5"}).out);
    // The two bytes are é in UTF-8. Upper-casing must cover it as well as the ASCII letters, since
    // only É is the constant whose logarithm is 1.
    EXPECT_EQ(RunTool({"ln(\xC3\xA9)", "0"}).out, "1 esOk\n");
    EXPECT_EQ(RunTool({"--check", "x^2"}).out, "Die Formel ist in Ordnung\n");
    EXPECT_EQ(RunTool({"--table", "sqr(x)", "1", "2", "1"}).out,
              "x,f(x),status\n1,1,esOk\n2,4,esOk\n");
    // The lower-case x stays as typed and is no variable, so the answer is 0 with status 1. Batch
    // output gives the status as a number, where a single evaluation gives its name.
    EXPECT_EQ(RunTool({"--batch"}, "0.5\tx\n").out, "0\t1\n");
}

TEST(EvalTool, BatchCarriesParamPAndAnswersEveryLine) {
    // The first line computes LOG(8;2) = 3 and leaves 2 in P, so the second gives P*X = 2*1.5 = 3.
    // The empty formula is answered with 0 and status 1. The CR before LF is no part of INT(X),
    // which yields -4 for -3. In the last line the text after the surplus bracket adds nothing:
    // the answer is X, 0, and not 5.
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
    // The rows cover lone CR throughout, then CR LF, LF and a last line without any ending, then a
    // CR as the very last character. That last CR might be the first half of a CR LF; finding the
    // end of input after it must not produce a fourth, empty line.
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

TEST(EvalTool, BatchAnswersEmptyLinesAndSkipsAByteOrderMark) {
    struct Case {
        const char* input;
        const char* answers;
    };
    // An empty line is answered by an empty line, which keeps output line n beside input line n.
    // In the second row LF, CR LF and CR end three empty lines; in the third, CR CR LF is one
    // ending followed by another. The fourth shows P surviving an empty line. The byte-order mark
    // is a literal of its own because the hex escape would otherwise swallow the digit 1 after it.
    const Case cases[] = {
        {"1\tX\n\n2\tX\n", "1\t0\n\n2\t0\n"},
        {"\n\r\n\r", "\n\n\n"},
        {"1\tX\r\r\n2\tX", "1\t0\n\n2\t0\n"},
        {"0\tLOG(8;2)\n\n1\tP\n", "3\t0\n\n2\t0\n"},
        {"\xEF\xBB\xBF"
         "1\tX\n2\tX\n",
         "1\t0\n2\t0\n"},
        {"\xEF\xBB\xBF\r\n1\tX\n", "\n1\t0\n"},
    };
    for (const auto& [input, answers] : cases) {
        SCOPED_TRACE(input);
        const auto run = RunTool({"--batch"}, input);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.out, answers);
        EXPECT_EQ(run.err, "");
    }
}

TEST(EvalTool, BatchConvertsUtf8LettersToWindows1252) {
    // The literal is broken before the 3 because that digit would otherwise join the hex escape.
    // The raised dot multiplies, so 2·3 gives 6. The last line holds a lone C9 byte, which is not
    // valid UTF-8; it passes unchanged and is already É in Windows-1252, so it gives 1 like the
    // first line.
    const auto run = RunTool({"--batch"}, "0\tLN(\xC3\x89)\n0\t2\xC2\xB7"
                                          "3\n0\t1.5\xC3\xA9\n0\tLN(\xC9)\n");
    EXPECT_EQ(run.out, "1\t0\n6\t0\n15\t0\n1\t0\n");
}

TEST(EvalTool, MalformedAbscissaStopsAfterTheEarlierAnswers) {
    // The rows include a missing tab, an empty abscissa, a decimal comma mixed with a point, and
    // trailing text. The last one has a byte-order mark on the second line of input: only one at
    // the very start is skipped, so here it belongs to the number and spoils it. The digit 2 is
    // written as an escape to keep it out of the one before.
    const char* malformed[] = {"1,5.2\tX",           "abc\tX", "\tX", "1.5", "nan\tX", "1.5x\tX",
                               "\xEF\xBB\xBF\x32\tX"}; // a byte-order mark, then 2
    for (const char* line : malformed) {
        SCOPED_TRACE(line);
        // The bad line stands between two good ones: the answer before it must already be out, and
        // the line after it must not be evaluated.
        const auto run = RunTool({"--batch"}, std::string("2\tX\n") + line + "\n3\tX\n");
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "2\t0\n");
        EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
    }
}

TEST(EvalTool, WriteErrorEndsWithMessageAndStatus1) {
    struct Case {
        std::vector<std::string> args;
        std::size_t room;
    };
    // The room places the failure at different points. A batch answer such as 1<TAB>0 with its
    // line end takes 4 characters, so the first fits and the second fails. The table header takes
    // 14, so 20 breaks off inside the first row. Each case must end with status 1, which keeps
    // output failures apart from the status 2 of wrong use.
    const Case cases[] = {
        {{"X", "1"}, 0},
        {{"X", "1"}, 2},
        {{"--batch"}, 4},
        {{"--table", "X", "0", "1", "0.5"}, 20},
        {{"--help"}, 10},
        {{"--version"}, 5},
        {{"--check", "X", "--range", "0", "1", "0.5"}, 5},
    };
    for (const auto& [args, room] : cases) {
        SCOPED_TRACE(args[0] + " " + std::to_string(room));
        std::istringstream in("1\tX\n2\tX\n");
        FullOutput full(room);
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(RunToolOn(args, in, out, err), 1);
        EXPECT_NE(err.str().find("vellorind-eval: cannot write the output\n"), std::string::npos)
            << err.str();
    }
}

TEST(EvalTool, BatchStopsReadingAtAWriteError) {
    std::istringstream in("1\tX\n2\tX\n3\tX\n");
    FullOutput full(4);
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(RunToolOn({"--batch"}, in, out, err), 1);
    EXPECT_EQ(in.rdbuf()->in_avail(), 4); // the third line is left unread
}

TEST(EvalTool, ReadErrorEndsWithMessageAndStatus1) {
    struct Case {
        const char* readable;
        const char* answers;
    };
    // The last row has 2<TAB>X without a line end when the read fails. At a normal end of input
    // such a line is evaluated, but here it may be only the front part of a longer one, so it must
    // give no answer.
    const Case cases[] = {
        {"", ""},
        {"1\tX\n", "1\t0\n"},
        {"1\tX\r2\tX", "1\t0\n"}, // a line cut short by the error is not evaluated
    };
    for (const auto& [readable, answers] : cases) {
        SCOPED_TRACE(readable);
        BrokenInput broken(readable);
        std::istream in(&broken);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunToolOn({"--batch"}, in, out, err), 1);
        EXPECT_EQ(out.str(), answers);
        EXPECT_EQ(err.str(), "vellorind-eval: cannot read the input\n");
    }
}

TEST(EvalTool, SaysWhyANumberIsRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* input;
        const char* message;
    };
    // A double reaches up to about 1.8e308 and down to about 4.9e-324, so 1e400 and 1e-400 are
    // refused instead of turning into infinity or 0. The message names the argument concerned, or
    // the input line in --batch. A malformed batch abscissa is shown with its whole line, the tab
    // escaped, while a number out of range is shown alone.
    const Case cases[] = {
        {{"X", "inf"}, "", "X 'inf' is not a finite number"},
        {{"X", "1e400"}, "", "X '1e400' is too large for a double"},
        {{"X", "1e-400"}, "", "X '1e-400' is too small for a double (it would read as 0)"},
        {{"X", "1,5.2"}, "", "X '1,5.2' is not a decimal number (like -1.5, 0,25 or 2e-3)"},
        {{"--batch"}, "1\tX\nnan\tX\n", "line 2: X 'nan' is not a finite number"},
        {{"--batch"}, "-1e400\tX\n", "line 1: X '-1e400' is too large for a double"},
        {{"--batch"}, "1;5\tX\n", "line 1: malformed X in '1;5\\tX' (expected X<TAB>FORMULA)"},
        {{"--table", "X", "0", "1", "1e-999"},
         "",
         "STEP '1e-999' is too small for a double (it would read as 0)"},
        {{"--table", "X", "-inf", "1", "1"}, "", "FROM '-inf' is not a finite number"},
    };
    for (const auto& [args, input, message] : cases) {
        SCOPED_TRACE(message);
        const auto run = RunTool(args, input);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.err, std::string("vellorind-eval: ") + message + "\n");
    }
}

TEST(EvalTool, QuotesAtMost80CharactersWithControlsEscaped) {
    const std::string a80(80, 'a');
    std::string e80;
    for (int i = 0; i < 80; ++i) {
        e80 += "\xC3\xA9"; // one character in two bytes
    }
    struct Case {
        std::string typed;
        std::string quoted;
    };
    // The limit counts characters, not bytes: e80 takes 160 bytes, yet only the character after it
    // brings the dots. Exactly 80 characters are quoted whole, without dots. Control characters
    // are escaped so that a message can't send commands to the terminal, and a byte that is not
    // valid UTF-8 appears as \xNN.
    const Case cases[] = {
        {"\x1B[2J\x1B]0;title\x07", "'\\x1B[2J\\x1B]0;title\\x07'"},
        {"1\t2\r\n\x7F", "'1\\t2\\r\\n\\x7F'"},
        {"1\xC2\x9B", "'1\\u009B'"},         // C1 control, the one-character CSI
        {"\xC3\x89\xC9", "'\xC3\x89\\xC9'"}, // UTF-8 shown, a lone byte escaped
        {a80, "'" + a80 + "'"},
        {a80 + "b", "'" + a80 + "'..."},
        {std::string(1000000, 'a'), "'" + a80 + "'..."},
        {e80 + "\xC3\xA9", "'" + e80 + "'..."},
    };
    for (const auto& [typed, quoted] : cases) {
        SCOPED_TRACE(quoted);
        EXPECT_EQ(RunTool({"X", typed}).err,
                  "vellorind-eval: X " + quoted +
                      " is not a decimal number (like -1.5, 0,25 or 2e-3)\n");
    }
}

TEST(EvalTool, BatchQuotesAMalformedLineShortAndEscaped) {
    const std::string a80(80, 'a');
    // The cut falls inside the long run of letters, so neither the tab nor the formula shows. The
    // short line after it is quoted whole, with its escape character and tab spelled out.
    EXPECT_EQ(RunTool({"--batch"}, std::string(1000000, 'a') + "\tX\n").err,
              "vellorind-eval: line 1: malformed X in '" + a80 + "'... (expected X<TAB>FORMULA)\n");
    EXPECT_EQ(RunTool({"--batch"}, "\x1B[2J\tX\n").err,
              "vellorind-eval: line 1: malformed X in '\\x1B[2J\\tX' (expected X<TAB>FORMULA)\n");
}

TEST(EvalTool, TablePrintsCsvRows) {
    // The last x is 3*0.1 = 0.30000000000000004, slightly above TO. The row is still printed,
    // since 0.3/0.1 misses 3 only by rounding; a plain comparison of x with TO would lose it.
    const auto run = RunTool({"--table", "X^2", "0", "0.3", "0.1"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "x,f(x),status\n0,0,esOk\n0.10000000000000001,0.010000000000000002,esOk\n"
                       "0.20000000000000001,0.040000000000000008,esOk\n"
                       "0.30000000000000004,0.090000000000000024,esOk\n");
    // A negative STEP counts down from FROM, and TO is included here as well.
    EXPECT_EQ(RunTool({"--table", "X", "1", "0", "-0.5"}).out,
              "x,f(x),status\n1,1,esOk\n0.5,0.5,esOk\n0,0,esOk\n");
}

// The x column of a table of X from FROM, TO and STEP; each row must show the x its value
// was evaluated at.
std::vector<std::string> TableAbscissas(const std::vector<std::string>& range) {
    std::vector<std::string> args = {"--table", "X"};
    args.insert(args.end(), range.begin(), range.end());
    std::istringstream csv(RunTool(args).out);
    std::vector<std::string> abscissas;
    std::string row;
    std::getline(csv, row); // the header
    while (std::getline(csv, row)) {
        // Numbers are printed with a decimal point, so the first comma ends the x column. As the
        // formula is X itself, the second column must repeat the same text; an x shortened for
        // printing would show up as a difference.
        const auto x = row.substr(0, row.find(','));
        EXPECT_EQ(row, x + ',' + x + ",esOk") << "printed x differs from the evaluated x";
        abscissas.push_back(x);
    }
    return abscissas;
}

TEST(EvalTool, TableAbscissaIsFromPlusRowTimesStepInFull) {
    struct Case {
        std::vector<std::string> range;
        std::vector<std::string> abscissas;
    };
    // Each x is FROM + i*STEP, not a running sum: 0.7 + 3*0.1 gives exactly 1, while adding 0.1
    // three times in doubles ends at 0.99999999999999989. In the first row TO reads as about 1 +
    // 9.992e-15, just under 10 steps away, so the rows stop at i = 9. With FROM equal to TO, a
    // STEP of 0 is allowed and gives one row.
    const Case cases[] = {
        {{"1", "1.00000000000001", "0.000000000000001"},
         {"1", "1.0000000000000011", "1.000000000000002", "1.0000000000000031", "1.000000000000004",
          "1.0000000000000051", "1.000000000000006", "1.0000000000000071", "1.000000000000008",
          "1.0000000000000091"}},
        {{"0.7", "1", "0.1"},
         {"0.69999999999999996", "0.79999999999999993", "0.89999999999999991", "1"}},
        {{"1", "0", "-0.3"},
         {"1", "0.69999999999999996", "0.40000000000000002", "0.10000000000000009"}},
        {{"0", "1", "0.25"}, {"0", "0.25", "0.5", "0.75", "1"}},
        {{"2", "2", "0"}, {"2"}},
    };
    for (const auto& [range, abscissas] : cases) {
        SCOPED_TRACE(range[0] + " " + range[1] + " " + range[2]);
        EXPECT_EQ(TableAbscissas(range), abscissas);
    }
}

TEST(EvalTool, TableSaysWhenStepIsZero) {
    // FROM and TO differ here, so a STEP of 0 could never reach the end and is refused.
    const auto run = RunTool({"--table", "X", "0", "1", "0"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "vellorind-eval: STEP is 0\n");
}

TEST(EvalTool, DoubleDashEndsTheOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // After -- a word with dashes is a formula: --X is X negated twice, and --help is a formula
    // with a syntax error. After --table the next word is the formula anyway, so --X works there
    // without the separator. The syntax error still exits with 0, because a single evaluation
    // reports it through the status name.
    const Case cases[] = {
        {{"--", "--X", "2"}, "2 esOk\n"},
        {{"--", "X", "-2"}, "-2 esOk\n"},
        {{"--", "--help", "0"}, "0 esSyntax\n"},
        {{"--table", "--", "--X", "1", "2", "1"}, "x,f(x),status\n1,1,esOk\n2,2,esOk\n"},
        {{"--table", "--X", "1", "2", "1"}, "x,f(x),status\n1,1,esOk\n2,2,esOk\n"},
    };
    for (const auto& [args, out] : cases) {
        SCOPED_TRACE(args[1]);
        const auto run = RunTool(args);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.out, out);
    }
}

// Every number of the command line, and X in --batch, takes a decimal point or a decimal comma,
// as the formulas do: the run is the same with either.
TEST(EvalTool, TakesEitherDecimalMarkInEveryNumber) {
    const struct {
        std::vector<std::string> withPoint;
        std::vector<std::string> withComma;
        std::string input;
    } cases[] = {
        {{"X^2", "1.5"}, {"X^2", "1,5"}, ""},
        {{"--table", "X", "-0.5", "0.5", "0.25"}, {"--table", "X", "-0,5", "0,5", "0,25"}, ""},
        {{"--check", "LN(X)", "--range", "-0.5", "0.5", "0.25"},
         {"--check", "LN(X)", "--range", "-0,5", "0,5", "0,25"},
         ""},
        {{"--analyse", "X^3", "--range", "-0.5", "0.5"},
         {"--analyse", "X^3", "--range", "-0,5", "0,5"},
         ""},
        {{"--analyse", "X^3", "--at", "0.5"}, {"--analyse", "X^3", "--at", "0,5"}, ""},
        {{"--batch"}, {"--batch"}, "0.5\tX^2\n"},
    };
    for (const auto& [withPoint, withComma, input] : cases) {
        SCOPED_TRACE(testing::PrintToString(withComma));
        const auto expected = RunTool(withPoint, input);
        std::string commaInput = input;
        // Only the X of the batch line contains a point, so replacing every one leaves the formula
        // alone.
        std::replace(commaInput.begin(), commaInput.end(), '.', ',');
        const auto run = RunTool(withComma, commaInput);
        EXPECT_EQ(run.exitStatus, expected.exitStatus);
        EXPECT_EQ(run.out, expected.out);
        // Two runs that both refused their numbers would agree as well; requiring output rules
        // that out.
        EXPECT_FALSE(run.out.empty());
    }
}

TEST(EvalTool, RejectsWrongUse) {
    // The refused uses include a STEP that points away from TO, and 1e9/0.0001 = 1e13 rows, beyond
    // the limit of 1000000. Only the first -- ends the options; a second one is taken as the
    // formula, which leaves one argument too many. Numbers after --check or --analyse need --range
    // or --at before them.
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"X"},
        {"X", "1,5,0"},
        {"--table", "X", "0", "1", "0"},
        {"--table", "X", "0", "1", "-1"},
        {"--table", "X", "0", "1e9", "0.0001"},
        {"--frobnicate", "1"},
        {"--", "X"},
        {"--", "--", "X", "1"},
        {"--batch", "--"},
        {"--version", "X"},
        {"--table", "--", "X", "0", "1"},
        {"--check"},
        {"--check", "X", "--range", "0", "1"},
        {"--check", "X", "0", "1", "0.5", "2"},
        {"--check", "X", "--range", "0", "1", "0"},
        {"--check", "X", "--range", "0", "1", "x"},
        {"--analyse"},
        {"--analyse", "X", "--range", "0"},
        {"--analyse", "X", "--at"},
        {"--analyse", "X", "--at", "0", "--range", "0", "1"},
        {"--analyse", "X", "0"},
    };
    for (const auto& args : wrong) {
        SCOPED_TRACE(args.empty() ? "" : args[0]);
        const auto run = RunTool(args);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_FALSE(run.err.empty());
    }
    EXPECT_EQ(RunTool({"--help"}).exitStatus, 0);
}

TEST(EvalTool, CheckPrintsTheDiagnosisAndExits1ForAFault) {
    struct Case {
        std::vector<std::string> args;
        int exitStatus;
        const char* out;
    };
    // Status 1 means a faulty formula or one undefined somewhere in the range; a mere warning, as
    // for tanh(x) without a range, keeps 0. The share counts the sampled x: LN(X) from -1 to 1 by
    // 0.5 fails at -1, -0.5 and 0, so 3 of 5 or 60 %, and the first failing x is the example.
    // Jumps such as those of INT don't count as undefined. A formula that is faulty itself, like
    // 2X, gets no report on the range.
    const Case cases[] = {
        {{"--check", "X*SIN(X+1)"}, 0, "Die Formel ist in Ordnung\n"},
        {{"--check", "SINN(X)"}, 1, "Unbekannte Funktion \u201ESINN\u201C an Stelle 1\n"},
        {{"--check", "X)+1"}, 1, "\u00DCberz\u00E4hlige Klammer \u201E)\u201C an Stelle 2\n"},
        {{"--check", ""}, 1, "Die Formel ist leer\n"},
        {{"--check", "--", "--X"}, 0, "Die Formel ist in Ordnung\n"},
        // Kept as UTF-8 bytes, and converted along with an É: either way named as typed.
        {{"--check", "\u03C0*X"},
         1,
         "Unbekanntes Zeichen \u201E\u03C0\u201C an Stelle 1 \u2013 f\u00FCr \u03C0 schreibe "
         "PI\n"},
        {{"--check", "\u00C9^\u221AX"},
         1,
         "Unbekanntes Zeichen \u201E\u221A\u201C an Stelle 3 \u2013 f\u00FCr \u221A schreibe "
         "SQRT(\u2026)\n"},
        {{"--check", "2X", "--range", "0", "1", "0.5"},
         1,
         "Zwischen \u201E2\u201C und \u201EX\u201C an Stelle 2 fehlt ein Operator\n"},
        {{"--check", "LN(X)", "--range", "-1", "1", "0.5"},
         1,
         "Die Formel ist in Ordnung\n"
         "f ist f\u00FCr 60 % der x nicht definiert (z. B. x = \u22121)\n"},
        {{"--check", "1/X", "--range", "1", "-1", "-0.5"},
         1,
         "Die Formel ist in Ordnung\n"
         "f ist f\u00FCr 20 % der x nicht definiert (z. B. x = 0)\n"},
        {{"--check", "INT(X)+SQRT(X)", "--range", "0", "2", "0.25"},
         0,
         "Die Formel ist in Ordnung\n"},
        // F1 to F5 never have a value; TANH of X has one only while |X| < 50.
        {{"--check", "F2(X)"},
         1,
         "\u201EF2\u201C an Stelle 1 hat nie einen Wert: die Hilfsformeln F1 bis F5 sind immer "
         "leer\n"},
        {{"--check", "tanh(x)"},
         0,
         "Die Formel ist in Ordnung\n"
         "\u201ETANH\u201C an Stelle 1 hat nicht immer einen Wert: TANH ist nur f\u00FCr "
         "Argumente mit einem Betrag unter 50 definiert\n"},
        {{"--check", "TANH(X)", "--range", "0", "100", "25"},
         1,
         "Die Formel ist in Ordnung\n"
         "\u201ETANH\u201C an Stelle 1 hat nicht immer einen Wert: TANH ist nur f\u00FCr "
         "Argumente mit einem Betrag unter 50 definiert\n"
         "f ist f\u00FCr 60 % der x nicht definiert (z. B. x = 50)\n"},
        // Numbers joined by operators are a number too, never a value that depends on x.
        {{"--check", "TANH(2*25)"},
         1,
         "\u201ETANH\u201C an Stelle 1 hat nie einen Wert: TANH ist nur f\u00FCr Argumente mit "
         "einem Betrag unter 50 definiert\n"},
        {{"--check", "COTH(0,00000000000000000001)"},
         1,
         "Die Formel hat nie einen Wert: sie ist eine Konstante \u00FCber 10000000000, dem "
         "gr\u00F6\u00DFten Wert\n"},
    };
    for (const auto& [args, exitStatus, out] : cases) {
        SCOPED_TRACE(args[1]);
        const auto run = RunTool(args);
        EXPECT_EQ(run.exitStatus, exitStatus);
        EXPECT_EQ(run.out, out);
        EXPECT_EQ(run.err, "");
    }
}

// The fields of each line of an output, parted at tabs.
std::vector<std::vector<std::string>> Fields(const std::string& output) {
    // Two tabs in a row give an empty field, but an empty field after a last tab is dropped, and
    // an empty line yields no fields. A last line without a line end is still returned.
    std::vector<std::vector<std::string>> lines;
    std::istringstream text(output);
    for (std::string line; std::getline(text, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');)
            fields.push_back(field);
        lines.push_back(fields);
    }
    return lines;
}

// A line of --analyse: the kind, then its numbers.
struct AnalysisLine {
    std::string kind;
    // The x comes first. A vertex or inflection adds f(x) and the signed curvature there, so X^2
    // gives 0, 0, 2; the other kinds in the cases carry x alone.
    std::vector<double> numbers;
};

TEST(EvalTool, AnalysePrintsEachFindingWithItsNumbers) {
    constexpr double pi = 3.141592653589793;
    // The vertices of TAN and X^3-X, where the curvature's derivative vanishes.
    constexpr double tanVertex = 0.69370020859538392;
    // At this x, f' = 0.1483 and f'' = 3.7121, so the curvature is 3.7121 / (1 + 0.0220)^1.5 =
    // 3.5929. The vertex is where the curvature peaks, which is not the minimum of the curve at
    // 0.5774.
    constexpr double cubicVertex = 0.61868987313375573;
    struct Case {
        std::vector<std::string> range;
        std::string formula;
        std::vector<AnalysisLine> lines;
    };
    // Findings are expected in order of x, with the kinds mixed. A straight line has none, so its
    // output is empty while the exit status stays 0.
    const Case cases[] = {
        {{"-2", "2"},
         "TAN(X)",
         {{"pole", {-pi / 2}},
          {"vertex", {-tanVertex, -0.83157590509648961, -0.37078258308108877}},
          {"inflection", {0, 0, 0}},
          {"vertex", {tanVertex, 0.83157590509648961, 0.37078258308108877}},
          {"pole", {pi / 2}}}},
        {{"-2", "2"},
         "X^3-X",
         {{"vertex", {-cubicVertex, 0.38186952112037831, -3.5929112900217156}},
          {"inflection", {0, 0, 0}},
          {"vertex", {cubicVertex, -0.38186952112037831, 3.5929112900217156}}}},
        {{"-1.5", "1.5"}, "INT(X)", {{"jump", {-1}}, {"jump", {0}}, {"jump", {1}}}},
        {{"-1", "1"}, "ABS(X)", {{"kink", {0}}}},
        {{"-1", "1"}, "SQRT(X)", {{"undefined-to", {0}}}},
        {{"-1", "1"}, "X^2", {{"vertex", {0, 0, 2}}}},
        {{"-1", "1"}, "2*X+1", {}},
    };
    for (const auto& [range, formula, expected] : cases) {
        SCOPED_TRACE(formula);
        const auto run = RunTool({"--analyse", formula, "--range", range[0], range[1]});
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.err, "");
        const auto lines = Fields(run.out);
        ASSERT_EQ(lines.size(), expected.size()) << run.out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The sizes are asserted before any indexing, since a missing field would otherwise be
            // read past the end. One is added for the kind in field 0.
            ASSERT_EQ(lines[i].size(), 1 + expected[i].numbers.size()) << run.out;
            EXPECT_EQ(lines[i][0], expected[i].kind);
            for (std::size_t k = 0; k < expected[i].numbers.size(); ++k)
                EXPECT_NEAR(std::stod(lines[i][k + 1]), expected[i].numbers[k], 1e-9)
                    << lines[i][0] << " field " << k + 1;
        }
    }
}

TEST(EvalTool, AnalyseTakesTheWindowsAbscissasWithoutARange) {
    const auto lines = Fields(RunTool({"--analyse", "INT(X)"}).out);
    // Must stop the test on a mismatch, because front and back of an empty list are undefined.
    ASSERT_EQ(lines.size(), 16u) << "jumps at -7 .. 8";
    EXPECT_EQ(lines.front(), (std::vector<std::string>{"jump", "-7"}));
    EXPECT_EQ(lines.back(), (std::vector<std::string>{"jump", "8"}));
}

TEST(EvalTool, AnalyseDeclinesRandomNumbersWithANote) {
    const auto run = RunTool({"--analyse", "MCARLO(0)+X", "--range", "0", "1"});
    // Declining is no failure: the status stays 0 and standard output stays empty, so a reader of
    // the findings sees none, and the reason goes to the error stream.
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("MCARLO"), std::string::npos) << run.err;
}

// A number as the whole of a field, or nothing.
std::optional<double> Number(const std::string& field) {
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    // strtod converts as much as it can, so the end pointer must reach the end of the field; a
    // normal such as y = 0.25 x - 4.5 is therefore no number. An empty field needs its own test,
    // as nothing is converted and the pointer already stands at the end.
    if (field.empty() || end != field.c_str() + field.size()) return std::nullopt;
    return value;
}

// The same lines, with numbers that agree to within rounding.
void ExpectSameLines(const std::string& got, const std::string& want) {
    const auto gotLines = Fields(got);
    const auto wantLines = Fields(want);
    ASSERT_EQ(gotLines.size(), wantLines.size()) << got;
    for (std::size_t i = 0; i < gotLines.size(); ++i) {
        ASSERT_EQ(gotLines[i].size(), 2u) << got;
        EXPECT_EQ(gotLines[i][0], wantLines[i][0]) << got;
        // Equal text is settled here, which covers words such as jump and the radius inf. Only
        // differing text has to be numeric, so the equation of a normal must match character for
        // character.
        if (gotLines[i][1] == wantLines[i][1]) continue;
        const auto gotNumber = Number(gotLines[i][1]);
        const auto wantNumber = Number(wantLines[i][1]);
        ASSERT_TRUE(gotNumber && wantNumber) << got;
        // The tolerance is relative: an expected 0 allows no deviation at all, though -0 still
        // passes.
        EXPECT_NEAR(*gotNumber, *wantNumber, 1e-13 * std::abs(*wantNumber)) << got;
    }
}

TEST(EvalTool, AnalyseAtOnePointPrintsCircleAndNormalOrWhatKindOfPointItIs) {
    // A vertical normal is written x = 0, because its slope -1/f' doesn't exist for f' = 0.
    // Without curvature r is inf and the centre lines are left out. For -X^2 at 2, kappa =
    // -2/17^1.5 is negative while r stays positive, and M = (2 - 34, -4 - 8.5) = (-32, -12.5).
    // Where the function has no value, at a pole or an undefined point, the f line is missing too.
    const struct {
        std::string formula;
        std::string x;
        std::string out;
    } cases[] = {
        // f' = 2, f'' = 2: kappa = 2 / 5^1.5, r = 5^1.5 / 2, M = (1, 1) + (-2, 1) * 5 / 2.
        {"X^2", "1",
         "f\t1\nf'\t2\nf''\t2\nkappa\t0.17888543819998318\nr\t5.5901699437494745\n"
         "Mx\t-4\nMy\t3.5\nnormal\ty = -0.5 x + 1.5\n"},
        {"X^2", "0", "f\t0\nf'\t0\nf''\t2\nkappa\t2\nr\t0.5\nMx\t0\nMy\t0.5\nnormal\tx = 0\n"},
        {"2*X+1", "1", "f\t3\nf'\t2\nf''\t0\nkappa\t0\nr\tinf\nnormal\ty = -0.5 x + 3.5\n"},
        {"-X^2", "2",
         "f\t-4\nf'\t-4\nf''\t-2\nkappa\t-0.028533602945450941\n"
         "r\t35.046397817750112\nMx\t-32\nMy\t-12.5\nnormal\ty = 0.25 x - 4.5\n"},
        {"LN(X)", "-1", "point\tundefined\n"},
        {"ABS(X)", "0", "f\t0\npoint\tnot-differentiable\n"},
        {"INT(X)", "1", "f\t1\npoint\tjump\n"},
        {"1/X", "0", "point\tpole\n"},
        {"MCARLO(0)*0+X", "1", "f\t1\npoint\tdeclined\n"},
    };
    for (const auto& [formula, x, out] : cases) {
        SCOPED_TRACE(formula + " at " + x);
        const auto run = RunTool({"--analyse", formula, "--at", x});
        EXPECT_EQ(run.exitStatus, 0);
        ExpectSameLines(run.out, out);
    }
}

TEST(EvalTool, AnalyseRefusesAWrongRangeOrPoint) {
    // Unlike --table, which counts down with a negative STEP, --analyse needs FROM at or below TO.
    // The row limit applies even though no STEP is given. A refusal must come before any output.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--analyse", "X", "--range", "1", "0"}, "vellorind-eval: FROM is above TO\n"},
        {{"--analyse", "X", "--range", "a", "1"},
         "vellorind-eval: FROM 'a' is not a decimal number (like -1.5, 0,25 or 2e-3)\n"},
        {{"--analyse", "X", "--range", "0", "1e9"},
         "vellorind-eval: too many rows (at most 1000000)\n"},
        {{"--analyse", "X", "--at", "inf"}, "vellorind-eval: X 'inf' is not a finite number\n"},
    };
    for (const auto& [args, err] : cases) {
        SCOPED_TRACE(args[3]);
        const auto run = RunTool(args);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, err);
    }
}

TEST(TypedCharacters, NamesTheCharacterAtEachByteOfTheFormula) {
    struct Case {
        const char* typed;
        std::u32string characters;
    };
    // The result has one entry per byte of FormulaBytes, so a byte position in the formula leads
    // back to the character typed. Without a letter to convert, the pi keeps its two bytes and is
    // listed twice; beside É the text is converted and the pi takes one byte.
    const Case cases[] = {
        {"X*2", U"X*2"},
        {"\u03C0*X", U"\u03C0\u03C0*X"},     // kept: both bytes of the pi stand for it
        {"\u00C9^\u03C0", U"\u00C9^\u03C0"}, // converted: one byte for each
        {"\xCF", U""},                       // no UTF-8
    };
    for (const auto& [typed, characters] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(TypedCharacters(typed), characters);
        // Text that isn't UTF-8 gives no characters though its bytes are kept, so the lengths are
        // compared only for a non-empty result.
        EXPECT_TRUE(characters.empty() || FormulaBytes(typed).size() == characters.size());
    }
}

TEST(FormulaBytes, ConvertsOnlyValidUtf8WithFormulaLetters) {
    EXPECT_EQ(FormulaBytes("X*\xC3\x89"), "X*\xC9");
    // The raised dot is the formula letter that sets off the conversion, and then the whole text
    // is converted: ü and the euro sign get their Windows-1252 bytes, while the root sign has none
    // and becomes a question mark. The ü alone, further down, sets nothing off.
    EXPECT_EQ(FormulaBytes("\xC3\xBC+\xC2\xB7+\xE2\x82\xAC+\xE2\x88\x9A"), "\xFC+\xB7+\x80+?");
    EXPECT_EQ(FormulaBytes("\xC3\x89\xFF"), "\xC3\x89\xFF"); // not UTF-8: kept as it is
    EXPECT_EQ(FormulaBytes("\xC3\xBC"), "\xC3\xBC");         // no formula letter: kept
}

TEST(ParseAbscissa, AcceptsDecimalNumbersOnly) {
    // Comparing the optional with a number also checks that there is one, since an empty optional
    // equals no double.
    EXPECT_EQ(ParseAbscissa("-2.5"), -2.5);
    EXPECT_EQ(ParseAbscissa("+.5"), 0.5);
    EXPECT_EQ(ParseAbscissa("1e-3"), 1e-3);
    EXPECT_EQ(ParseAbscissa("-2,5"), -2.5);
    // Several of these would get through strtod, which skips leading blanks and reads inf, nan and
    // hexadecimal, so the syntax has to be checked separately.
    for (const char* bad : {"", "+", "+-1", "1,5.0", " 1", "inf", "nan", "1e999", "0x10"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseAbscissa(bad).has_value());
    }
}

TEST(ParseAbscissa, NamesWhyItRefusesAText) {
    // Long enough to push a number out of range by its digits alone, so that neither digits nor
    // exponent can be judged on their own: 1 with 400 zeros and e-10 is 1e390, too large despite
    // the negative exponent, and 0. with 400 zeros and 1e800 is 1e399. The rows with huge
    // exponents exceed any built-in integer type and must still be classed by their sign.
    const std::string zeros(400, '0');
    struct Case {
        std::string text;
        AbscissaFault fault;
    };
    const Case cases[] = {
        {"1.5", AbscissaFault::None},
        {"1e-310", AbscissaFault::None}, // subnormal, still a double
        {"", AbscissaFault::Malformed},
        {"1,5", AbscissaFault::None},
        {"1,5,0", AbscissaFault::Malformed},
        {"0x10", AbscissaFault::Malformed},
        {"inf", AbscissaFault::NotFinite},
        {"+inf", AbscissaFault::NotFinite},
        {"-Infinity", AbscissaFault::NotFinite},
        {"nan", AbscissaFault::NotFinite},
        {"1e400", AbscissaFault::TooLarge},
        {"-1e+400", AbscissaFault::TooLarge},
        {"1e99999999999999999999999", AbscissaFault::TooLarge},
        {"1" + zeros + "e-10", AbscissaFault::TooLarge},
        {"0." + zeros + "1e800", AbscissaFault::TooLarge},
        {"1e-400", AbscissaFault::TooSmall},
        {"-1e-400", AbscissaFault::TooSmall},
        {"1e-99999999999999999999999", AbscissaFault::TooSmall},
        {"0." + zeros + "1", AbscissaFault::TooSmall},
        {"1" + zeros + "e-800", AbscissaFault::TooSmall},
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(AbscissaFaultOf(text), fault);
        // Both functions must agree: a value comes back exactly when no fault is named.
        EXPECT_EQ(ParseAbscissa(text).has_value(), fault == AbscissaFault::None);
    }
}

} // namespace
