#include <fwbase/reports.h>

#include <gtest/gtest.h>

namespace {

using Util::ErrorCodeReport::LoginErrorStringAndReport;

TEST(LoginError, CarriesItsCodeUnlessThePromptExplainsItself) {
  EXPECT_EQ(LoginErrorStringAndReport(10001, L"Wrong.", 1, 2, 3, true), L"Wrong.");
  EXPECT_EQ(LoginErrorStringAndReport(10001, L"Wrong.", 1, 2, 3, false), L"Wrong. (Error 1-2-3)");
  EXPECT_FALSE(LoginErrorStringAndReport(10001, L"", 0, 5, 0, true).empty());
}

}  // namespace
