// The strip that shows one message over a frame: why a login failed, or a passing tip of the face login.
#pragma once

#include <sharekit/timer.h>
#include <signdeck/dialogs.h>

#include "dialogs/link_markup.h"
#include "framework/event_binder.h"
#include "framework/frame_wrapper.h"

class CSimpleExceptionFrame : public FrameWrapper<ISimpleExceptionFrame> {
 public:
  STDMETHODIMP OnCreate(IWkElement* owner, IZvData*) override;
  STDMETHODIMP OnDestroy() override;
  STDMETHODIMP OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) override;

  STDMETHODIMP Show(LPCWSTR text, IWkFrame* owner, MessageFrameMode mode) override;
  STDMETHODIMP SetBackground(PixColor color) override;
  STDMETHODIMP SetTipColor(PixColor color) override;
  STDMETHODIMP SetAutoCloseDelay(DWORD milliseconds) override;
  STDMETHODIMP SetIconMode(TipIcon icon) override;
  STDMETHODIMP ShowCloseButton(BOOL show) override;
  STDMETHODIMP EnableDots(BOOL on) override;

 private:
  static constexpr PixColor kBlack = 0xFF000000;

  void ShowMessageText();
  void ShowTipText(const CZvStringW& text);
  void AdjustHeight();
  void StartAutoClose();
  void OnLinkClick(const DataBag& link);

  ZvClock::duration m_autoCloseDelay = 10min;
  PixColor m_tipColor = kBlack;
  MessageFrameMode m_mode = MessageFrameMode::Message;
  bool m_closesOnClick = false;
  CZvStringW m_message;
  LinkMap m_links;

  CComPtr<IWkWin> m_back;
  CComPtr<IWkRichText> m_content;
  CComPtr<IWkWin> m_closeButton;
  CComPtr<IWkImageCtrl> m_icon;
  FrameEventBinder<CSimpleExceptionFrame> m_events{this};
  ScopedTimer m_fadeTimer;
  ScopedTimer m_closeTimer;
  ScopedTimer m_dotsTimer;
};

inline CComPtr<ISimpleExceptionFrame> CreateSimpleExceptionFrame() { return CreateComObject<CSimpleExceptionFrame>(); }

// The message stays until it is closed or replaced; nobody has to hold it.
void ShowSimpleMessage(const CZvStringW& text, IWkFrame* owner);

// A failure's error code has a line of its own, unless the text before it is long enough to need the room.
CZvStringW FoldErrorCodeLine(CZvStringW message);
