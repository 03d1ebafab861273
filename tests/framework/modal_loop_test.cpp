#include "framework/modal_loop.h"

#include <gmock/gmock.h>
#include <signdeck/ipc.h>

#include "framework/frame_wrapper.h"
#include "support/stage.h"

namespace {

using testing::ElementsAre;

class Dialog : public FrameWrapper<IWkFrame>, public ModalLoopMixin {
 public:
  Dialog() : ModalLoopMixin(AsFrame()) {}

  bool Open(IWkFrame* owner) {
    return OpenModalWindow(owner, [this](IWkWin* mask) { return SUCCEEDED(OnCreate(mask, nullptr)); });
  }
  using ModalLoopMixin::IsClosing;
};

class ModalLoop : public Stage {
 protected:
  // Whether the loop left the message for the one around it.
  static bool TakeMessage(UINT id) {
    MSG message;
    return PeekMessageW(&message, nullptr, id, id, PM_REMOVE);
  }

  CComPtr<Dialog> m_dialog = CreateComObject<Dialog>();
};

TEST_F(ModalLoop, EndsOnTheseMessagesAndLeavesSomeForTheOuterLoop) {
  const struct {
    HWND window;
    UINT message;
    WPARAM wParam;
    bool passedOn, closing;
  } ways[] = {
      {Handle(), WM_SYSCOMMAND, SC_CLOSE, false, true},
      {nullptr, LoginIpc_EndModal, 0, false, false},
      {Handle(), WM_CLOSE, 0, true, false},
      {Handle(), WM_DESTROY, 0, true, false},
      {nullptr, WM_QUIT, 0, true, false},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.message);
    ASSERT_TRUE(m_dialog->Open(m_panel));
    PostMessageW(nullptr, WM_SYSCOMMAND, SC_CLOSE, 0);  // Not for the owner's window.
    PostMessageW(way.window, way.message, way.wParam, 0);
    EXPECT_TRUE(m_dialog->RunModalLoop());
    EXPECT_EQ(TakeMessage(way.message), way.passedOn);
    EXPECT_FALSE(TakeMessage(way.message));

    m_announced.clear();
    m_dialog->NotifyModal();
    EXPECT_THAT(m_announced, ElementsAre(way.closing ? EventIDs::Signdeck_CancelModal : EventIDs::Signdeck_CloseModal));
  }
}

TEST_F(ModalLoop, EndsWhenTheDialogIsDoneOrTheOwnersWindowIsGone) {
  ASSERT_TRUE(m_dialog->Open(m_panel));
  Meanwhile([this] { m_dialog->NotifyModal(); });
  EXPECT_TRUE(m_dialog->RunModalLoop());
  EXPECT_FALSE(IsMasked());
  EXPECT_THAT(m_announced, ElementsAre(EventIDs::Signdeck_OpenModal, EventIDs::Signdeck_CloseModal));

  ASSERT_TRUE(m_dialog->Open(m_panel));
  Meanwhile([this] { m_window->Close(); });
  EXPECT_TRUE(m_dialog->RunModalLoop());
}

TEST_F(ModalLoop, NeedsAnOwnerWithAParent) {
  EXPECT_FALSE(m_dialog->RunModalLoop());
  EXPECT_FALSE(m_dialog->Open(nullptr));
  EXPECT_FALSE(m_dialog->Open(m_window));
  EXPECT_TRUE(m_announced.empty());
}

TEST_F(ModalLoop, ADialogThatOnlyItsWindowHoldsOutlivesItsOwnEnd) {
  ASSERT_TRUE(m_dialog->Open(m_panel));
  Dialog* dialog = m_dialog;
  m_dialog.Reset();
  dialog->NotifyModal();
  EXPECT_EQ(m_announced.back(), EventIDs::Signdeck_CloseModal);
}

}  // namespace
