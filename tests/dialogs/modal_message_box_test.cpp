#include "dialogs/modal_message_box.h"

#include <signdeck/dialog_services.h>
#include <signdeck/ipc.h>
#include <wk/login_controls.h>

#include "dialog_stage.h"
#include "dialogs/delete_account.h"

namespace {

class UpdateCounter : public CComObjectRoot<>, public IUpdateService {
 public:
  using Interfaces = InterfaceMap<IUpdateService>;

  STDMETHODIMP OnPromptAccepted() override { return ReturnValue(&count, count + 1); }

  int count = 0;
};

using ModalBox = DialogStage;

TEST_F(ModalBox, OnlyOkDeletesAndEveryWayOutTakesTheMaskAway) {
  const std::pair<std::function<void()>, DeleteChoice> answers[] = {
      {[this] { Press(VK_RETURN); }, DeleteChoice::Account},
      {[this] {
         Click(L"RBDelAccountAllMsg");
         Click(L"btnok");
       },
       DeleteChoice::AccountAndMessages},
      {[this] { Click(L"btncancel"); }, DeleteChoice::None},
      {[this] { Press(VK_ESCAPE); }, DeleteChoice::None},
      {[this] { PostMessageW(Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, DeleteChoice::None},
      {[] { PostMessageW(nullptr, LoginIpc_EndModal, 0, 0); }, DeleteChoice::None},
      {[this] { CloseControl(Find(L"ModalFrame")); }, DeleteChoice::None},
  };
  for (const auto& [answer, choice] : answers) {
    m_announced.clear();
    Meanwhile(answer);
    EXPECT_EQ(CModalMessageBox::ShowDeleteAccountBox(m_panel, L"10002"), choice);
    EXPECT_FALSE(IsMasked());
    EXPECT_EQ(m_announced.size(), 2u);
  }
  EXPECT_EQ(CModalMessageBox::ShowDeleteAccountBox(nullptr, L"10002"), DeleteChoice::None);
}

TEST_F(ModalBox, TheDeleteQuestionNamesTheAccountWhenItKnowsIt) {
  for (const auto& [account, question] :
       {std::pair{L"user@example.org", L"Remove user@example.org?"}, {L"", L"Remove this account?"}}) {
    Meanwhile([this, expected = question] {
      EXPECT_EQ(TextOf(L"DeleteAccountHeading"), expected);
      Press(VK_ESCAPE);
    });
    CModalMessageBox::ShowDeleteAccountBox(m_panel, account);
  }
}

TEST_F(ModalBox, AnAccountThatCouldNotBeRemovedStaysInItsList) {
  m_platform.GetCore().RegisterService<IZvAccountService>(nullptr);
  const DataBag event = DataBag::Create().Set(WkKey::kCancel, false);
  const auto form = Add(m_panel, L"Form", {0, 0, 10, 10});
  Meanwhile([&] {
    EXPECT_FALSE(IsControlShown(form));
    Click(L"btnok");
  });
  EXPECT_EQ(DeleteSavedAccount(event, m_panel, form, nullptr), AccountDeletion::Kept);
  EXPECT_TRUE(event.Get(WkKey::kCancel));
  EXPECT_TRUE(IsControlShown(form));
}

TEST_F(ModalBox, ATipIsPlainTextWithTheButtonsThatItWasGiven) {
  for (const TipButtons buttons : {TipButtons::Ok, TipButtons::OkCancel}) {
    Meanwhile([&] {
      EXPECT_EQ(TextOf(L"msgedit"), LR"(<TITLE="a">)");
      EXPECT_EQ(IsControlShown(Find(L"btncancel")), buttons == TipButtons::OkCancel);
      Click(L"btnok");
    });
    EXPECT_EQ(CModalMessageBox::ShowTip(LR"(<TITLE="a">)", m_panel, buttons), PromptResult::Ok);
  }
}

TEST_F(ModalBox, TheUpdateStartsOnOkOnlyAndItsLinkIsNotSigned) {
  const auto updates = CreateComObject<UpdateCounter>();
  m_platform.GetCore().RegisterService<IUpdateService>(updates);
  for (const auto& [button, count] : {std::pair{L"btncancel", 0}, {L"btnclose", 0}, {L"btnok", 1}}) {
    Meanwhile([this, name = button] {
      Click(L"msgedit", kTextStart);
      Click(name);
    });
    CModalMessageBox::ShowUpdatePrompt(m_panel, LR"(<TITLE="News", URL="https://a/$UIN$">)");
    EXPECT_EQ(updates->count, count);
  }
  EXPECT_EQ(m_opened, std::vector<CZvStringW>(3, L"https://a/$UIN$"));
}

}  // namespace
