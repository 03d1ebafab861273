// The real login form, with a local password field.
#pragma once

#include <wk/login_controls.h>

#include "framework/layout.h"
#include "window_test.h"

class LoginForm : public WindowTest {
 protected:
  // The order matters: each part goes into a parent that an earlier part supplies. The field must
  // be called Test, the node that Build asks for, and the window is shown only when complete.
  void SetUp() override {
    m_window = CreateWkFrameFromLayout(L"platformxtml:Signdeck2\\LoginMainFrame.xml|MainPanelWnd", nullptr);
    const auto panel =
        CreateWkFrameFromLayout(L"platformxtml:Signdeck2\\LoginMainFrame.xml|MainPanel", Find(L"selfclient"));
    ASSERT_TRUE(CreateWkFrameFromLayout(L"platformxtml:Signdeck2\\SingleSigndeck.xml|singlepanel", panel));
    CComPtr<IWkElement> field;
    ASSERT_EQ(Build(R"(<PwdCtrl name="Test"/>)", Find(L"pwd_parent"), field), S_OK);

    Hear(Find(L"Login_Btn"), WkEvent::kClick, L"sign in");
    Show();
  }
};
