// Numbers as both command lines take them: a decimal point or a decimal comma, as formulas take
// them, and a fault that says why anything else is refused.
#include "format/typed_number.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Digits may be missing on one side of the mark, as in "+,5" and "1,". 1e-310 is below the normal
// range of a double but can still be stored as a subnormal, so it is no fault.
TEST(TypedNumber, TakesADecimalPointOrADecimalComma) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0.5", 0.5},
        {"0,5", 0.5},
        {"-2,5", -2.5},
        {"+,5", 0.5},
        {"1,", 1},
        {"2,5e1", 25},
        {"-1,5E-3", -1.5e-3},
        {"1e9", 1e9},
        {"7", 7},
        {"0,1", 0.1},
        {"1e-310", 1e-310},
        {"-0", -0.0},
        {"0,00000000000000000001", 1e-20},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        const TTypedNumber number = ReadTypedNumber(text);
        EXPECT_EQ(number.Fault, TNumberFault::None);
        // The comparison is exact: "0,1" must give the same double as the literal 0.1, not one
        // close to it.
        EXPECT_EQ(number.Value, value);
    }
}

// Syntax and range are told apart: a well-formed number beyond about 1.8e308 is too large, and one
// that is not zero but would become zero is too small.
TEST(TypedNumber, NamesWhyItRefusesAText) {
    // With 400 zeros, "1" and the zeros make 1e400, and "0," with the zeros and a "1" makes
    // 1e-401, both out of range without an exponent.
    const std::string zeros(400, '0');
    const struct {
        std::string text;
        TNumberFault fault;
    } cases[] = {
        {"", TNumberFault::Malformed},
        {"+", TNumberFault::Malformed},
        {",", TNumberFault::Malformed},
        {"+-1", TNumberFault::Malformed},
        {"1,5.2", TNumberFault::Malformed}, // one decimal mark, not two
        {"1.5,2", TNumberFault::Malformed},
        {"1,000,000", TNumberFault::Malformed},
        {"1.000.000", TNumberFault::Malformed},
        {" 1", TNumberFault::Malformed},
        {"1 ", TNumberFault::Malformed},
        {"0x10", TNumberFault::Malformed},
        {"1e5,5", TNumberFault::Malformed},
        {"inf", TNumberFault::NotFinite},
        {"-Infinity", TNumberFault::NotFinite},
        {"nan", TNumberFault::NotFinite},
        {"1e400", TNumberFault::TooLarge},
        {"1,5e400", TNumberFault::TooLarge},
        {"1" + zeros + ",5", TNumberFault::TooLarge},
        {"1e-400", TNumberFault::TooSmall},
        {"-1,5e-400", TNumberFault::TooSmall},
        {"0," + zeros + "1", TNumberFault::TooSmall},
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadTypedNumber(text).Fault, fault);
    }
}

} // namespace
