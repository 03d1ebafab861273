#include "panel/manager/placement.h"

#include <gtest/gtest.h>

#include "host/core/platform.h"
#include "panel/manager/window_placer.h"

namespace {

using Point = std::pair<LONG, LONG>;
using Rect = std::array<LONG, 4>;

Point Of(POINT point) { return {point.x, point.y}; }
Rect Of(RECT rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

constexpr SIZE kScreen{1920, 1080};
constexpr RECT kArea{0, 0, 1920, 1040};

POINT Place(OffsetTable& table, std::optional<POINT> own = std::nullopt) {
  const OffsetClaim claim(table, own);
  claim.Commit(claim.position);
  return claim.position;
}

TEST(Placement, WindowsCascadeAndAFreedPlaceIsTakenAgain) {
  OffsetTable table{};
  EXPECT_EQ(Of(Place(table, POINT{100, 200})), Point(100, 200));
  EXPECT_EQ(Of(Place(table)), Point(124, 224));

  table.entries[0].inUse = FALSE;
  EXPECT_EQ(Of(Place(table)), Point(100, 200));
  EXPECT_EQ(Of(Place(table)), Point(148, 248));

  for (auto& entry : table.entries) entry.inUse = TRUE;
  EXPECT_EQ(OffsetClaim(table, std::nullopt).entry, nullptr);
  EXPECT_EQ(Of(Place(table)), Point(172, 272));
}

TEST(Placement, AWindowThatWouldLeaveTheScreenStartsOver) {
  EXPECT_EQ(Of(FitLoginWindow({1532, 778}, {388, 302}, kScreen)), Point(1532, 778));
  EXPECT_EQ(Of(FitLoginWindow({1533, 500}, {388, 302}, kScreen)), Point(24, 24));
  EXPECT_EQ(Of(FitLoginWindow({500, 779}, {388, 302}, kScreen)), Point(500, 24));
  EXPECT_EQ(Of(FitClientWindow({1700, 100, 2000, 740}, kArea)), Rect({24, 24, 324, 664}));
  EXPECT_EQ(Of(FitClientWindow({100, 100, 400, 1150}, kArea)), Rect({100, 24, 400, 1040}));
}

TEST(Placement, AStoredRectangleIsPulledInsideOrGivenUp) {
  EXPECT_EQ(Of(DefaultClientRect(kScreen)), Rect({1290, 220, 1590, 860}));
  EXPECT_EQ(Of(ClampRectToWorkArea({-200, 10, 100, 600}, kArea)), Rect({0, 10, 300, 600}));
  EXPECT_EQ(Of(ClampRectToWorkArea({1800, 900, 2400, 1500}, kArea)), Rect({1620, 560, 1920, 1040}));

  EXPECT_TRUE(IsRectOnScreen({0, 0, 200, 240}, kScreen));
  for (const RECT& rect :
       {RECT{0, 0, 199, 240}, RECT{0, 0, 200, 239}, RECT{1921, 0, 2300, 300}, RECT{LONG_MIN, 0, LONG_MAX, 300}}) {
    EXPECT_FALSE(IsRectOnScreen(rect, kScreen)) << rect.left << ' ' << rect.right << ' ' << rect.bottom;
  }
}

TEST(Placement, ASavedPlaceIsKeptUnlessAnotherClientLiesOnIt) {
  const host::Platform platform;
  const DataBag record = DataBag::Create().Set(AccountRecord::kUin, 10001).Set(AccountRecord::kAccountValue, L"10001");
  const DataBag rect = record.CreateChild(L"MainFrameRect");
  for (const auto& [name, value] : {std::pair{L"nLeft", 40},
                                    {L"nTop", 50},
                                    {L"nRight", 360},
                                    {L"nBottom", 550},
                                    {L"nMetricsX", 1024},
                                    {L"nMetricsY", 768}}) {
    rect.Set(Key<int>{name}, value);
  }
  platform.GetAccounts().SaveAccountRecord(10001, record);

  WindowPlacer first, second, third;
  EXPECT_EQ(Of(first.GetMainFrameRect(10001)), Rect({40, 50, 360, 550}));
  EXPECT_EQ(Of(second.GetMainFrameRect(10001)), Rect({64, 74, 384, 574}));
  EXPECT_EQ(Of(third.GetMainFrameRect(10002)), Rect({88, 98, 388, 738}));
}

}  // namespace
