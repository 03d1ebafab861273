// The panel of QR-code login. It asks the login process for a code and shows what comes back; it never sees the ticket.
#pragma once

#include <signdeck/qr_service.h>

#include <optional>

#include "dialogs/link_markup.h"
#include "framework/event_binder.h"
#include "framework/frame_wrapper.h"
#include "framework/login_account_list.h"
#include "services/timers.h"

// What the panel raises on itself when an attempt ends.
namespace QRPanelEvents {
inline constexpr UINT kCancelled = 0x10130;
inline constexpr UINT kSucceeded = 0x10131;
inline constexpr Key<CZvStringW> kAccountName{L"AccountName"};  // With kSucceeded.
}  // namespace QRPanelEvents

struct IQRSigndeck : IWkFrame {
  // After a success, the one account.
  STDMETHOD(GetAccountList)(MultiLoginAccountList& list) = 0;
  // Shows the panel and begins an attempt, or only hides it.
  STDMETHOD(Reset)(BOOL begin) = 0;
  // Has no effect outside an attempt.
  STDMETHOD(OnSSOQREvent)(QRLoginEventId id, IZvData* data) = 0;
  // Whether a code has been asked for and has not come.
  STDMETHOD(IsWaiting)(BOOL* waiting) = 0;
};
COM_UUID(IQRSigndeck, "a34f6d18-9c05-4e72-b1d9-7e28c6f042c2");

class CQRSigndeck : public FrameWrapper<IQRSigndeck> {
 public:
  STDMETHODIMP OnCreate(IWkElement* parent, IZvData*) override;
  STDMETHODIMP OnDestroy() override;
  STDMETHODIMP OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) override;

  STDMETHODIMP GetAccountList(MultiLoginAccountList& list) override;
  STDMETHODIMP Reset(BOOL begin) override;
  STDMETHODIMP OnSSOQREvent(QRLoginEventId id, IZvData* data) override;
  STDMETHODIMP IsWaiting(BOOL* waiting) override;

 private:
  // GuideWatch hides the guide once the pointer has left the code.
  enum class Timer { Loading = 1, GuideWatch = 2 };
  enum class TipIcon { None, Success, Error };

  struct Controls {
    CComPtr<IWkImageCtrl> titleLogo, tipLogo, loading, code, codeLogo, guide;
    CComPtr<IWkTextLabel> title;
    CComPtr<IWkRichText> tip;
    CComPtr<IWkWin> tipFrame, codeBackground, cancel;
    CComPtr<IWkWin> ownerBanner;
  };

  void BindControls();
  void BindEvents();

  void RequestQRCode();
  void CancelQRLogin();
  void TakeCodeDown();
  void HidePanel();
  void CountAttemptTime() const;

  void OnNewCode(const DataBag& event);
  void OnGuidePicture(const DataBag& event);
  void OnScanState(const DataBag& event);
  void OnFailure(const DataBag& event);
  void OnSuccess(const DataBag& event);
  void OnCancelButton();
  void OnLinkClick(const DataBag& link);
  void OnTimer(Timer);
  void OnPointerOverCode();
  void WatchGuide();

  void StartLoading();
  void StopLoading();
  void ShowFailurePicture(LPCWSTR tipKey);
  void ShowCodeSpent(bool spent);
  void SetCodeCursor(LPCWSTR cursor);
  void ShowGuide(bool show);
  float GuideOpacity() const;
  void WithdrawGuide();
  void SetTip(TipIcon icon, const CZvStringW& text);
  void LayoutTip(bool withIcon);

  bool m_inAttempt = false;
  bool m_bCodeShown = false;
  bool m_bRefreshPending = false;
  bool m_bLoading = false;
  bool m_bGuideShown = false;
  bool m_bGuideAvailable = false;
  CZvStringW m_strGuideUrl;
  // As if the fade under way, or the last one, had run from its beginning; none before the first.
  std::optional<ZvClock::time_point> m_guideFadeStart;
  int m_nLoadingFrame = 1;
  ZvClock::time_point m_attemptStart;
  MultiLoginAccountList m_accountList;
  LinkMap m_links;

  Controls m_controls;
  CComPtr<IWkAlphaAnimation> m_guideFade;
  FrameEventBinder<CQRSigndeck> m_events{this};
  Timers<Timer> m_timers{this, &CQRSigndeck::OnTimer};
};

inline CComPtr<IQRSigndeck> CreateQRSigndeck() { return CreateComObject<CQRSigndeck>(); }
