#include <basekit/report_bits.h>

#include <gmock/gmock.h>

namespace {

using testing::Pair;

TEST(ReportBits, GatherByFieldAndAreTakenOnce) {
  Util::Misc::LoginDataReport::SetBit(2, true);
  Util::Misc::LoginDataReport::SetBit(3, true);
  Util::Misc::LoginDataReport::SetBit(2, false);
  Util::Misc::LoginDataReport::SetBit(32, true);
  Util::DataReport::SetDataReportBit(0xbc005001, L"dwCount", 12);

  EXPECT_THAT(Util::DataReport::TakeReportBits(),
              testing::ElementsAre(Pair(L"0xbc005001.dwCount", 0x1000), Pair(L"Login", 8)));
  EXPECT_TRUE(Util::DataReport::TakeReportBits().empty());
}

}  // namespace
