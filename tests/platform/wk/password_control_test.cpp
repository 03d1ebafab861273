/*
 * Types into the account box and the password field of the login form and compares the digest that
 * the field gives with one computed here over UTF-8 bytes. A match of digests shows exactly which
 * characters the field took, and the account box shows where the other keys went.
 */
#include <sharekit/crypto.h>

#include "login_form.h"

namespace {

class PasswordControl : public LoginForm {
 protected:
  CComPtr<IWkPwdCtrl> Field() const { return Find<IWkPwdCtrl>(L"Test"); }
  CComPtr<IWkComboBox> Box() const { return Find<IWkComboBox>(L"Account_Cbx"); }

  CZvBuffer Data() const {
    CComPtr<IZvBuffer> data;
    Field()->GetPasswordData(&data);
    return CZvBuffer(data.Get());
  }
  static CZvBuffer DigestOf(std::string_view utf8) { return Util::Crypto::Md5(AsBytes(utf8)); }
};

TEST_F(PasswordControl, GivesOnlyTheDigestOfWhatWasTyped) {
  EXPECT_TRUE(Data().IsEmpty());
  Box()->SetFocus();
  Type(L"10001");
  Press({VK_CONTROL, 'A'});
  // Puts a known text on the clipboard, to be pasted at the end.
  Press({VK_CONTROL, 'C'});

  Press({VK_TAB});
  Type(L"s\u00E9samex");
  Press({VK_BACK});
  Press({VK_CONTROL, 'A'});
  Press({VK_CONTROL, 'C'});
  Press({VK_CONTROL, 'X'});
  // Copy and cut have changed nothing, and the accented letter counts as its two UTF-8 bytes.
  EXPECT_EQ(Data(), DigestOf("s\xC3\xA9same"));

  Press({VK_SHIFT, VK_TAB});
  Press({VK_BACK});
  Press({VK_CONTROL, 'V'});
  EXPECT_EQ(ReadText(Box(), &IWkComboBox::GetText), L"10001") << "the clipboard never got the password";
}

TEST_F(PasswordControl, TakesOnlyPrintableCharacters) {
  Click(Field());
  Type(L"a");
  for (const wchar_t character : {L'\x03', L'\x01', L'\x1B', L'\x7F', L'b'}) {
    // Posting WM_CHAR brings control codes straight to the window; they wait in the queue until
    // PumpMessages.
    PostMessageW(GetWindowHandle(m_window), WM_CHAR, character, 0);
  }
  PumpMessages();
  EXPECT_EQ(Data(), DigestOf("ab"));
}

TEST_F(PasswordControl, AMaskCountsAsFilledAndGoesWholeWithTheFirstKey) {
  Hear(Field(), WkEvent::kPwdEdited, L"edited");
  Field()->ShowMask(10);
  EXPECT_FALSE(Data().IsEmpty());
  CComPtr<IZvBuffer> digest;
  Find<IWkSafeEdit>(L"PassWord_SafeEdit")->GetPasswordBuffer(&digest);
  EXPECT_EQ(digest->GetSize(), 0u) << "the dots must not be taken for the password";
  EXPECT_THAT(Heard(), IsEmpty());

  Click(Field());
  Type(L"a");
  // The digest of the a alone: none of the mask's ten dots stayed.
  EXPECT_EQ(Data(), DigestOf("a"));

  Field()->ShowMask(10);
  Press({VK_BACK});
  EXPECT_TRUE(Data().IsEmpty());
  // One event for the a and one for Backspace; neither ShowMask raised any.
  EXPECT_THAT(Heard(), ElementsAre(L"edited", L"edited"));
}

TEST_F(PasswordControl, DoesNotInterruptTypingUnlessItHasToAskForThePassword) {
  Box()->SetFocus();
  Type(L"100");
  Field()->Activate(TRUE);
  // Activate left the focus in the account box, or 01 would not arrive there.
  Type(L"01");
  EXPECT_EQ(ReadText(Box(), &IWkComboBox::GetText), L"10001");

  Field()->SetFocus(TRUE);
  EXPECT_TRUE(Find(L"PwdEmpty"));
  Type(L"a");
  EXPECT_FALSE(Find(L"PwdEmpty"));
  EXPECT_EQ(Data(), DigestOf("a"));
}

TEST_F(PasswordControl, AProxyWithoutItsProcessDropsKeysButKeepsAMask) {
  // Frees the name Test, so that Field finds the proxy from here on.
  Field()->Close();
  CComPtr<IWkElement> proxy;
  ASSERT_EQ(Build(R"(<PwdProxy name="Test"/>)", Find(L"pwd_parent"), proxy), S_OK);

  Box()->SetFocus();
  Type(L"10001");
  Press({VK_TAB});
  Type(L"early");
  EXPECT_EQ(ReadText(Box(), &IWkComboBox::GetText), L"10001");
  EXPECT_TRUE(Data().IsEmpty());

  Field()->ShowMask(10);
  Press({VK_RETURN});
  EXPECT_FALSE(Data().IsEmpty());
  EXPECT_THAT(Heard(), ElementsAre(L"sign in"));
}

}  // namespace
