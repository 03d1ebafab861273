#include <basekit/url.h>

#include <gmock/gmock.h>

namespace {

TEST(Url, OnlyWebAddressesReachTheBrowser) {
  std::vector<CZvStringW> opened;
  Util::URL::SetOpener([&opened](const CZvStringW& address) {
    opened.push_back(address);
    return true;
  });

  for (const LPCWSTR refused : {L"", L"calc.exe", L"file:///c:/a.exe", L"\\\\server\\a.exe", L"javascript:http://a",
                                L"http://example.org/\" --flag", L"http://example.org/ --flag"}) {
    EXPECT_FALSE(Util::URL::OpenUrlInIM(refused)) << refused;
  }
  EXPECT_TRUE(Util::URL::OpenUrlInIM(L"http://example.org/a?b=c"));
  EXPECT_TRUE(Util::URL::OpenUrlInIM(L"HTTPS://example.org"));

  EXPECT_THAT(opened, testing::ElementsAre(L"http://example.org/a?b=c", L"HTTPS://example.org"));
  Util::URL::SetOpener({});
}

}  // namespace
