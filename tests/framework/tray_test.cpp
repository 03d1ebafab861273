#include "framework/tray.h"

#include <signdeck/host_services.h>

#include "support/stage.h"

namespace {

// The host's tray with its one icon, which counts how often it is asked where it stands.
class Tray : public CComObjectRoot<>, public ITrayService, public ITrayObject, public ITrayIcon {
 public:
  using Interfaces = InterfaceMap<ITrayService, ITrayObject, ITrayIcon>;

  STDMETHODIMP GetTrayObject(ITrayObject** tray) override { return CComPtr<ITrayObject>(this).CopyTo(tray); }
  STDMETHODIMP GetIcon(ITrayIcon** icon) override { return CComPtr<ITrayIcon>(this).CopyTo(icon); }
  STDMETHODIMP GetRect(RECT* rect) override {
    ++asked;
    return ReturnValue(rect, RECT{700, 580, 716, 596});
  }

  int asked = 0;
};

class Minimise : public Stage {
 protected:
  Minimise() { SetWindowLongPtrW(Owned(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(Handle())); }
  ~Minimise() override { m_owned->Close(); }

  HWND Owned() const { return GetWindowHandle(m_owned); }
  void Install() { m_platform.GetCore().RegisterService<ITrayService>(m_tray); }

  CComPtr<IWkFrame> m_owned = [] {
    auto frame = CreateWkFrameFromLayout(L"platformxtml:Signdeck2\\LoginMainFrame.xml|MainPanelWnd", nullptr);
    frame->ShowWindow(SW_SHOW);
    return frame;
  }();
  CComPtr<CComObject<Tray>> m_tray = CreateComObject<Tray>();
};

TEST_F(Minimise, AnOwnedWindowFliesToTheTrayIconAndHides) {
  ASSERT_EQ(GetParent(Owned()), Handle());
  Install();
  MinimizeWindow(m_owned);
  EXPECT_EQ(m_tray->asked, 1);
  EXPECT_FALSE(IsWindowVisible(Owned()));
  EXPECT_FALSE(IsIconic(Owned()));

  // Hidden, it has no outline to send.
  EXPECT_TRUE(AnimateToTray(Owned()));
  EXPECT_EQ(m_tray->asked, 1);
}

TEST_F(Minimise, AWindowOfItsOwnGoesToTheTaskBarAndWithoutATrayAnOwnedOneStillHides) {
  Install();
  MinimizeWindow(m_window);
  EXPECT_TRUE(IsIconic(Handle()));
  EXPECT_EQ(m_tray->asked, 0);

  m_platform.GetCore().RegisterService<ITrayService>(nullptr);
  EXPECT_FALSE(AnimateToTray(Owned()));
  MinimizeWindow(m_owned);
  EXPECT_FALSE(IsWindowVisible(Owned()));
  EXPECT_EQ(m_tray->asked, 0);
}

}  // namespace
