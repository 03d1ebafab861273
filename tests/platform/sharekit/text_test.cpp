#include <gmock/gmock.h>
#include <sharekit/convert.h>
#include <sharekit/fmt_string.h>
#include <sharekit/handle.h>
#include <sharekit/string_bundle.h>
#include <sharekit/system.h>

#include <shellapi.h>

#include "support/log_file.h"

namespace {

TEST(Format, TakesWideTextsOfAnyLength) {
  const CZvStringW longText(5000, L'\u00e9');
  EXPECT_EQ(Format(L"%s|%lu|%x|%s", L"a", 4000000000ul, 255, longText), L"a|4000000000|ff|" + longText);
}

TEST(FmtString, NeverSearchesAValueForPlaceholders) {
  CFmtString format;
  format.PropertyStr(L"ACCOUNT", L"$UIN$").PropertyDWord(L"UIN", 4000000000);
  EXPECT_EQ(format.DoFormat(L"$ACCOUNT$/$UIN$"), L"$UIN$/4000000000");
  EXPECT_EQ(format.DoFormat(L"5$ for $UIN$, $OTHER$ $"), L"5$ for 4000000000, $OTHER$ $");
}

TEST(Convert, ReadsOnlyWholeNumbersThatFit) {
  using Util::Convert::StringToDWord;
  EXPECT_EQ(StringToDWord(L"0x80029Df"), 0x80029dfu);
  EXPECT_EQ(StringToDWord(L"4294967295"), MAXDWORD);
  for (const auto text : {L"", L"0x", L"12a", L" 1", L"-1", L"4294967296", L"0x100000000"}) {
    EXPECT_EQ(StringToDWord(text), std::nullopt) << text;
  }
}

TEST(Convert, FoldsFullWidthCharactersAndSaysSo) {
  CZvStringW text = L"\uff11\uff10\u3000\uff20\u4e2d";
  EXPECT_TRUE(Util::Convert::SBCToDBC(text));
  EXPECT_EQ(text, L"10 @\u4e2d");
  EXPECT_FALSE(Util::Convert::SBCToDBC(text));
}

TEST(Encode, GoesToHexadecimalAndBack) {
  EXPECT_EQ(Util::Encode::Encode16(Util::Encode::Decode16(L"00Ff1a").value()), L"00ff1a");
  EXPECT_FALSE(Util::Encode::Decode16(L"abc"));
  EXPECT_FALSE(Util::Encode::Decode16(L"0g"));
}

TEST(QuoteArgument, SurvivesTheSplittingOfACommandLine) {
  EXPECT_EQ(Util::Sys::QuoteArgument(L"C:\\plain\\"), L"C:\\plain\\");
  for (const std::wstring_view argument : {L"", L"a b", L"C:\\Program Files\\", L"say \"hi\"", L"\\\\\" \\x"}) {
    int count = 0;
    const CZvStringW line = L"program " + Util::Sys::QuoteArgument(argument) + L" next";
    const UniqueLocal<LPWSTR*> split(CommandLineToArgvW(line.c_str(), &count));
    ASSERT_EQ(count, 3) << line;
    EXPECT_EQ(split.Get()[1], CZvStringW(argument));
  }
}

TEST(StringBundle, KeepsATextAliveWhenItIsReplacedAndLogsAMissingOne) {
  ZvStringBundle::SetString(L"platform:Probe", L"first");
  const LPCWSTR first = ZvStringBundle::LoadStringW(L"platform:Probe");
  ZvStringBundle::SetString(L"platform:Probe", L"second");
  EXPECT_STREQ(first, L"first");
  EXPECT_STREQ(ZvStringBundle::LoadStringW(L"platform:Probe"), L"second");

  EXPECT_STREQ(ZvStringBundle::LoadStringW(L"platform:Unheard"), L"");
  EXPECT_THAT(ReadLog(), testing::HasSubstr("no text for platform:Unheard"));
}

}  // namespace
