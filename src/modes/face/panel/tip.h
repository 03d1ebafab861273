// The one line of text that the face panel shows over the camera's picture. Texts are given by their bundle keys.
#pragma once

#include <com/ptr.h>
#include <sharekit/clock.h>
#include <sharekit/string.h>
#include <signdeck/dialogs.h>

class FaceTip {
 public:
  // A tip given this time does not fade: it stays until another replaces it or the view is left.
  static constexpr ZvClock::duration kUntilReplaced = ZvClock::duration::zero();

  explicit FaceTip(IWkFrame* owner) : m_owner(owner) {}

  // Each replaces the tip before it, and is false when there can be none.
  bool ShowText(const CZvStringW& text, ZvClock::duration time, TipIcon icon);
  bool Show(LPCWSTR key, ZvClock::duration time, TipIcon icon = TipIcon::None);
  // With running dots.
  bool ShowBusy(LPCWSTR key, ZvClock::duration time);

  void Hide() const;
  void Close();
  // Also after the tip has faded.
  bool IsHeld() const { return m_frame != nullptr; }

 private:
  IWkFrame* m_owner;
  CComPtr<ISimpleExceptionFrame> m_frame;
};
