#include "dialogs/link_markup.h"

#include <gtest/gtest.h>

#include "support/mutations.h"

namespace {

// The plain text, then "|position:title:url" for each link.
CZvStringW Scan(std::wstring_view source) {
  const auto text = ScanLinkMarkup(source);
  if (!text) return L"malformed";
  CZvStringW description = text->plain;
  for (const auto& link : text->links) description += Format(L"|%u:%s:%s", link.position, link.title, link.url);
  return description;
}

TEST(LinkMarkup, ReadsItemsAndRefusesBrokenOnes) {
  const std::pair<LPCWSTR, LPCWSTR> cases[] = {
      {LR"(see <TITLE="help",URL="u"> now)", L"see help now|4:help:u"},
      {LR"(< title ="a, b" , Url = "u=1" ,other="x">, <URL="v",TITLE="c<&">)", L"a, b, c<&|0:a, b:u=1|6:c<&:v"},
      {LR"(<TITLE="a" URL="lost">)", L"a|0:a:"},
      {L"one\r\ntwo > <>", L"one\ntwo > |10::"},
      {L"a<b", L"malformed"},
      {L"<b>", L"malformed"},
      {L"<TITLE=a>", L"malformed"},
      {LR"(<TITLE="a>")", L"malformed"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(Scan(source), expected) << source;
}

TEST(LinkMarkup, LinksOfADamagedTextLieInsideIt) {
  ForEachMutation(LR"(a <TITLE="b", URL="c"> d <URL="e",TITLE="f">)", 500, [](std::wstring_view source) {
    const LinkedText text = ScanLinkMarkup(source).value_or(LinkedText());
    for (const auto& link : text.links) EXPECT_EQ(text.plain.substr(link.position, link.title.size()), link.title);
  });
}

}  // namespace
