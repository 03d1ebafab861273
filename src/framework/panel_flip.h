// Turns the main window over like a card, from one of its panels to another.
#pragma once

#include <com/ptr.h>
#include <sharekit/timer.h>
#include <wk/frame.h>

enum class FlipDirection { Forward, Backward };

class PanelFlipAnimation {
 public:
  PanelFlipAnimation();
  ~PanelFlipAnimation();

  // The front panel is the one that shows before the flip.
  void SetPanels(IWkWin* front, IWkWin* back);
  // Returns when the flip is over. False, with nothing done, without a window or while a flip is running.
  bool Start(IWkFrame* window, FlipDirection direction);

 private:
  void Prepare();
  // False for the frame that ends the flip.
  bool Frame(ZvClock::duration elapsed, FlipDirection direction);
  void Finish();
  void RestoreFlipMode();

  CComPtr<IWkFrame> m_window;
  CComPtr<IWkWin> m_front;
  CComPtr<IWkWin> m_back;
  CComPtr<IWkRenderObject> m_renderObject;
  ScopedTimer m_restoreTimer;
  bool m_running = false;
  bool m_switchedFlipModeOn = false;
};
