// Painting the whole login card should cost a few blits of its size, and a frame of its flip one refresh of a screen.

#include <wk/wk.h>

#include "framework/controls.h"
#include "framework/layout.h"
#include "host/core/platform.h"
#include "measure.h"

namespace {

constexpr int kRounds = 41;
constexpr SIZE kCard{388, 302};

CComPtr<IWkFrame> OpenCard() {
  const CZvStringW folder = L"platformxtml:Signdeck2\\";
  const auto window = CreateWkFrameFromLayout(folder + L"LoginMainFrame.xml|MainPanelWnd", nullptr);
  const auto panel =
      CreateWkFrameFromLayout(folder + L"LoginMainFrame.xml|MainPanel", FindChildControl(window, L"selfclient"));
  // Both layouts have to load for a card to be timed; the null result makes wmain stop with a
  // message.
  if (!panel || !CreateWkFrameFromLayout(folder + L"SingleSigndeck.xml|singlepanel", panel)) return nullptr;
  CreateWkFrameFromLayout(folder + L"LoginMainFrame.xml|Pwd_Ctrl", FindChildControl(window, L"pwd_parent"));
  FindChildControl(window, L"AccountImage")->SetBkImage(CreateWkImage(L"sysres:Misc\\DefaultHead100.png"));
  window->ShowWindow(SW_SHOW);
  return window;
}

Milliseconds TimeAlphaBlend() {
  // Both canvases are made and filled before the timed part, which leaves only the blend in the
  // figure.
  const UniqueCanvas source(CreateCanvas(kCard.cx, kCard.cy, kPixCanvasDevice));
  const UniqueCanvas target(CreateCanvas(kCard.cx, kCard.cy, kPixCanvasDevice));
  FillSolidRect(source.get(), {0, 0, kCard.cx, kCard.cy}, 0x80088BD6);
  const auto blend = [&] {
    // AC_SRC_ALPHA blends by the alpha of each source pixel, and the constant 255 adds no
    // transparency of its own.
    GdiAlphaBlend(GetCanvasDC(target.get()), 0, 0, kCard.cx, kCard.cy, GetCanvasDC(source.get()), 0, 0, kCard.cx,
                  kCard.cy, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
  };
  return MedianTime(
      kRounds, [] {}, blend);
}

}  // namespace

int wmain() {
  // Declared before the card, so it is destroyed after it.
  const host::Platform platform;
  const CComPtr<IWkFrame> card = OpenCard();
  if (!card) {
    std::puts("The login card could not be built.");
    return EXIT_FAILURE;
  }

  const auto repaint = [&] { card->Redraw(TRUE); };
  // The limit is a ratio: a repaint of 3 ms against a blend of 0.5 ms gives 6.0 and just passes.
  PrintRatio("repaint of the card against one AlphaBlend",
             MedianTime(
                 kRounds, [] {}, repaint),
             TimeAlphaBlend(), 6);

  const auto turn = Util::Wk::Create<IWkRenderObject>();
  CComQIPtr<IWkFlipHost>(card)->SetFlipMode(TRUE);
  float degrees = 0;
  const auto flipFrame = [&] {
    // Each round adds 80 / 41, about 1.95 degrees, so no two frames share an angle and the last is
    // at about 80.
    turn->SetRotation(degrees += 80.0f / kRounds);
    card->SetRenderObject(turn);
    // Sends a pending WM_PAINT at once, inside the timed round; this program runs no message loop
    // that would deliver it later.
    UpdateWindow(GetWindowHandle(card));
  };
  PrintRatio("frame of the flip against 16 ms",
             MedianTime(
                 kRounds, [] {}, flipFrame),
             Milliseconds(16), 1);
  card->Close();
  return 0;
}
