/*
 * Works the options of the login form by mouse and keyboard and checks both the events they raise
 * and the status that can be read back.
 */
#include "login_form.h"

namespace {

class OptionControl : public LoginForm {
 protected:
  CComPtr<IWkOptionCtrl> Options() const { return Find<IWkOptionCtrl>(L"OptionCtrl"); }
  WORD Status() const { return ReadValue(Options(), &IWkOptionCtrl::GetStatus); }
};

TEST_F(OptionControl, SigningInAtStartNeedsARememberedPassword) {
  std::vector<CZvStringW> changes;
  for (const auto& [event, name] :
       {std::pair(WkEvent::kOptionRememberPwd, L"remember"), {WkEvent::kOptionAutoLogin, L"auto"}}) {
    // name is copied, because the handler runs after the loop and its list are gone.
    m_events.Bind(Options(), event, [&, name = name](const DataBag& change) {
      changes.push_back(Format(L"%s %d", name, change.Get(WkKey::kChecked)));
    });
  }

  Click(Find(L"AutoLogin_Cbtn"));
  Click(Find(L"RememberPsw_Cbtn"));
  // Automatic sign-in switches remembering on, and switching that off takes automatic sign-in with
  // it.
  EXPECT_THAT(changes, ElementsAre(L"auto 1", L"remember 1", L"remember 0", L"auto 0"));
}

TEST_F(OptionControl, TheStatusIsChosenByMouseOrKeyboard) {
  std::vector<WORD> chosen;
  m_events.Bind(Options(), WkEvent::kOptionStatus,
                [&](const DataBag& event) { chosen.push_back(event.Get(WkKey::kStatus)); });
  EXPECT_EQ(Options()->SetStatus(40), S_OK);
  EXPECT_EQ(Options()->SetStatus(11), E_INVALIDARG);
  EXPECT_EQ(Status(), 40);

  const auto button = FindChildControl<IWkButton>(Options(), L"Status_Btn");
  Click(button);
  // The list is the button's first child, and its second entry is status 30.
  Click(ChildOf(button, {0, 1}));
  Press({VK_SPACE});
  Press({VK_DOWN});
  Press({VK_RETURN});
  Press({VK_DOWN});
  Press({VK_UP});
  Press({VK_ESCAPE});
  // The 40 set by code raised no event, and Escape chose nothing.
  EXPECT_THAT(chosen, ElementsAre(30, 50));
  EXPECT_EQ(Status(), 50);
  // Enter in the list must not reach the sign-in button.
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
