#include "dialogs/defreeze_window.h"

#include <sharekit/file.h>

#include "dialog_stage.h"
#include "host/web/loopback_server.h"

namespace {

class DefreezeWindow : public DialogStage {
 protected:
  void Serve(const char* path, const char* html) {
    m_site.Route(path, [=](const host::HttpRequest&) { return host::HttpResponse{.body = html}; });
  }

  // Follows the page's first link, once that is there, until the condition holds.
  [[nodiscard]] bool FollowLinksUntil(const std::function<bool()>& condition) {
    return PumpUntil([&] {
      if (!condition()) Press(VK_SPACE);
      return condition();
    });
  }

  host::LoopbackServer m_site;
};

TEST_F(DefreezeWindow, APageLeadsToAnotherWhichClosesTheWindow) {
  Serve("/a/first", "<p>Frozen.</p><a href='second?x=1&amp;y=2'>Next</a>");
  Serve("/a/second", R"html(<A HREF="javascript:window.external.closewindow()">Done</A>)html");
  ASSERT_EQ(CreateDefreezeUINWnd()->Show(m_site.Url(L"/a/first").c_str(), m_panel), S_OK);
  EXPECT_TRUE(FollowLinksUntil([this] { return !IsMasked(); }));
  EXPECT_THAT(m_announced, ElementsAre(EventIDs::Signdeck_OpenModal, EventIDs::Signdeck_CancelModal));
}

TEST_F(DefreezeWindow, APageThatFailedCanBeTriedAgain) {
  int requests = 0;
  m_site.Route("/", [&](const host::HttpRequest&) {
    return host::HttpResponse{.status = ++requests == 1 ? 500 : 200,
                              .body = "<a href='javascript:external.CloseWindow()'>x</a>"};
  });
  CreateDefreezeUINWnd()->Show(m_site.Url().c_str(), m_panel);
  EXPECT_TRUE(FollowLinksUntil([this] { return !IsMasked(); }));
  EXPECT_EQ(requests, 2);
}

TEST_F(DefreezeWindow, OnlyTheRegisteredMethodOrTheButtonClosesIt) {
  const auto window = CreateDefreezeUINWnd();
  window->Show(m_site.Url().c_str(), m_panel);
  VARIANT result{};
  EXPECT_EQ(window->ForwardToWebControl(L"Format", nullptr, 0, &result), DISP_E_UNKNOWNNAME);
  EXPECT_TRUE(IsMasked());
  EXPECT_EQ(window->ForwardToWebControl(L"CLOSEWINDOW", nullptr, 0, &result), S_OK);
  EXPECT_EQ(V_BOOL(&result), VARIANT_TRUE);
  EXPECT_FALSE(IsMasked());

  CreateDefreezeUINWnd()->Show(m_site.Url().c_str(), m_panel);
  Click(L"btnclose");
  EXPECT_FALSE(IsMasked());

  FS::SetPathAlias(L"platformxtml:", L"C:\\nowhere");
  EXPECT_EQ(CreateDefreezeUINWnd()->Show(m_site.Url().c_str(), m_panel), E_FAIL);
  EXPECT_FALSE(IsMasked());
}

}  // namespace
