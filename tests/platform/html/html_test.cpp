#include "text/html.h"

#include <gtest/gtest.h>

#include "support/mutations.h"

namespace {

constexpr wchar_t kPage[] =
    LR"(<!doctype html><title>Unseen</title><script>if (a > b) "<p>";</script>
  <H1>Fish   &amp;
  chips</H1><p>See <a class="x" HREF='menu?a=1&amp;b=2'> the <b>menu</b> </a>now.<br/><a>No address</a></p> 1 < 2)";

TEST(Html, KeepsTheTextItsLinesAndItsLinks) {
  const wk::RichString page = wk::ParseHtml(kPage);
  EXPECT_EQ(page.text, L"Fish & chips\n\nSee the menu now.\nNo address\n\n1 < 2");
  ASSERT_EQ(page.spans.size(), 1u);
  EXPECT_EQ(page.text.substr(page.spans[0].begin, page.spans[0].end - page.spans[0].begin), L"the menu");
  EXPECT_EQ(page.spans[0].label, L"menu?a=1&b=2");
}

TEST(Html, TheLinksOfADamagedPageLieInsideItsTextAndInOrder) {
  ForEachMutation(kPage, 500, [](std::wstring_view html) {
    const wk::RichString page = wk::ParseHtml(html);
    size_t reached = 0;
    for (const wk::TextSpan& link : page.spans) {
      EXPECT_TRUE(reached <= link.begin && link.begin < link.end && link.end <= page.text.size());
      reached = link.end;
    }
  });
}

}  // namespace
