#include "dialogs/operate_logo_frame.h"

#include <signdeck/dialog_services.h>

#include "dialog_stage.h"

namespace {

class OneArea : public CComObjectRoot<>, public IOperatingAreaService {
 public:
  using Interfaces = InterfaceMap<IOperatingAreaService>;

  STDMETHODIMP GetItem(LPCWSTR, IZvData** out) override { return item.CopyTo(out); }

  DataBag item;
};

using OperateLogo = DialogStage;

TEST_F(OperateLogo, AsksUntilThereIsAPictureWhoseClickOpensItsLink) {
  const auto logo = CreateOperateLogoFrame();
  const auto hasContent = [&] { return ReadValue(logo, &IOperateLogoFrame::HasContent); };
  EXPECT_FALSE(hasContent());

  const auto area = CreateComObject<OneArea>();
  m_platform.GetCore().RegisterService<IOperatingAreaService>(area);
  area->item = Texts({{L"IsPic", L"0"},
                      {L"FilePath", L"platformres:Host\\operating_area.png"},
                      {L"GifLogoLinkUrl", L"https://a/$UIN$"}});
  EXPECT_FALSE(hasContent());
  area->item.Set(OperatingAreaItem::kIsPicture, L"1");
  EXPECT_TRUE(hasContent());
  area->item.Reset();
  EXPECT_TRUE(hasContent());

  ASSERT_EQ(logo->OnCreate(m_panel, nullptr), S_OK);
  Click(L"imagestatic");
  EXPECT_THAT(m_opened, ElementsAre(L"https://a/$UIN$"));

  m_opened.clear();
  FocusControl(Find(L"imagestatic"));
  for (const UINT key : {VK_RETURN, VK_SPACE, VK_DOWN}) Press(key);
  EXPECT_THAT(m_opened, ElementsAre(L"https://a/$UIN$", L"https://a/$UIN$")) << "Enter and Space follow the link";
}

TEST_F(OperateLogo, APictureWithoutALinkIsNoStopForTheKeyboard) {
  const auto area = CreateComObject<OneArea>();
  m_platform.GetCore().RegisterService<IOperatingAreaService>(area);
  area->item = Texts({{L"IsPic", L"1"}, {L"FilePath", L"platformres:Host\\operating_area.png"}});
  const auto logo = CreateOperateLogoFrame();
  ASSERT_TRUE(ReadValue(logo, &IOperateLogoFrame::HasContent));
  ASSERT_EQ(logo->OnCreate(m_panel, nullptr), S_OK);

  EXPECT_FALSE(ReadValue(Find(L"imagestatic"), &IWkWin::IsEnabled));
  Click(L"imagestatic");
  EXPECT_TRUE(m_opened.empty());
}

}  // namespace
