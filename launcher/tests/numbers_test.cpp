// The two number conversions of the launch line: the leading number of a text, and number text.
#include <gtest/gtest.h>

#include "forms/numbers.h"

namespace forms {
namespace {

struct ValCase {
  const char* text;
  double value;
};

std::ostream& operator<<(std::ostream& out, const ValCase& c) {
  out << '"';
  for (const char* p = c.text; *p; ++p) *p == '\t' ? out << "\\t" : *p == '\n' ? out << "\\n" : out << *p;
  return out << '"';
}

class ValTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsTheLeadingNumber) { EXPECT_DOUBLE_EQ(Val(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(Texts, ValTest,
                         ::testing::Values(ValCase{"20", 20}, ValCase{"2.5", 2.5}, ValCase{"10 min", 10},
                                           ValCase{"1 5", 15}, ValCase{"\t1\n5", 15}, ValCase{"-5", -5},
                                           ValCase{"- 5", -5}, ValCase{"+7", 7}, ValCase{"1e3", 1000},
                                           ValCase{"1E-2", 0.01}, ValCase{"2e", 2}, ValCase{".5", 0.5},
                                           ValCase{"1.2.3", 1.2}, ValCase{"abc", 0}, ValCase{"", 0},
                                           ValCase{".", 0}, ValCase{"-", 0}, ValCase{"inf", 0},
                                           ValCase{"nan", 0}, ValCase{"0x10", 0}, ValCase{"1,5", 1}));

struct StrCase {
  double value;
  const char* text;
};

std::ostream& operator<<(std::ostream& out, const StrCase& c) { return out << c.value; }

class StrTest : public ::testing::TestWithParam<StrCase> {};

TEST_P(StrTest, WritesNumberText) { EXPECT_EQ(Str(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Values, StrTest,
                         ::testing::Values(StrCase{0, " 0"}, StrCase{-0.0, " 0"}, StrCase{12, " 12"},
                                           StrCase{2.5, " 2.5"}, StrCase{0.25, " .25"}, StrCase{-3, "-3"},
                                           StrCase{-0.5, "-.5"}, StrCase{15935, " 15935"},
                                           StrCase{0.1 + 0.2, " .3"}, StrCase{1.0 / 3, " .333333333333333"},
                                           StrCase{123456789012345, " 123456789012345"},
                                           StrCase{1e16, " 1E+16"}, StrCase{0.00001, " 1E-05"}));

}  // namespace
}  // namespace forms
