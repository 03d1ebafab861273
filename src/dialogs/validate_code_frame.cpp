#include "dialogs/validate_code_frame.h"

#include <basekit/url.h>
#include <sharekit/convert.h>
#include <signdeck/login_data.h>

#include "dialogs/exception_notice.h"
#include "framework/controls.h"
#include "framework/layout.h"
#include "services/bus_events.h"
#include "services/log.h"
#include "services/resources.h"

namespace {

constexpr wchar_t kLayout[] = L"platformxtml:signdeck2\\LoginValidateCodeFrame2.xml|LoginValidCodeFrame2";

constexpr wchar_t kReportCodeAsked[] = L"0x8001e70";
constexpr wchar_t kReportViewLoginsClicked[] = L"0x8001e6e";
constexpr wchar_t kReportProtectionClicked[] = L"0x8001e6f";

// A picture that the user asked for is no new question of the server, and is not reported. Every picture is shown by
// a frame of its own.
bool g_pictureWasRequested = false;

struct PromptTexts {
  CZvStringW headLogo, top, content, exception;
};

// Reading stops at the first entry that must be there and is not.
PromptTexts ReadPromptTexts(const DataBag& info) {
  using namespace ExceptionInfo;
  PromptTexts texts;
  if (!info.Find(kHeadText) || !info.Find(kHeadLogo)) return texts;
  texts.headLogo = info.Get(kHeadLogo);
  if (!info.Find(kTitle) || !info.Find(kUpperText)) return texts;
  return {texts.headLogo, info.Get(kUpperText), info.Get(kLowerText), info.Get(kExceptionText)};
}

CZvStringW ListCallers() {
  std::array<void*, 128> addresses{};
  const size_t count = CaptureStackBackTrace(1, addresses.size(), addresses.data(), nullptr);
  CZvStringW list;
  for (const void* address : std::span(addresses).first(count)) list += Format(L"0x%08X ", address);
  return list;
}

}  // namespace

void CLoginValidateCodeFrame2::FinalRelease() {
  WriteLog(LogLevel::Progress, L"vomlart_debug", L"[%p] [~CLoginValidateCodeFrame2] %s", this, ListCallers());
  ZvLog::FlushLog();
  if (m_window) Close();
}

STDMETHODIMP CLoginValidateCodeFrame2::Show(DWORD, IWkFrame* owner, IZvData* prompt, BOOL modal) {
  if (m_window || !prompt) return E_FAIL;
  m_reason = ValidateCodeReason::Dismissed;
  m_wantsNewPicture = false;
  if (FAILED(Create(owner))) return E_FAIL;

  if (const DataBag info = DataBag(prompt).Get(LoginFailInfo::kExceptionInfo)) FillTexts(info);
  CallIfPresent(FindChildControl<IWkImageCtrl>(m_window, L"ValidateCode_Is"), &IWkImageCtrl::SetImageBuffer, m_picture);
  FocusControl(m_edit);
  if (!std::exchange(g_pictureWasRequested, false)) FireReport(kReportCodeAsked);

  if (modal) {
    RunModalLoop();
    // The loop also ends for reasons that leave the window standing.
    if (m_window) Close();
  }
  return S_OK;
}

STDMETHODIMP CLoginValidateCodeFrame2::GetCode(BSTR* code) {
  return m_wantsNewPicture ? ReturnValue(code, nullptr) : ReturnText(code, m_code);
}

STDMETHODIMP CLoginValidateCodeFrame2::SetCode(LPCWSTR code) {
  m_code = AsView(code);
  return S_OK;
}

STDMETHODIMP CLoginValidateCodeFrame2::SetPicture(IZvBuffer* picture) {
  if (m_picture && m_picture != picture) m_picture->Clear();
  m_picture = picture;
  return S_OK;
}

STDMETHODIMP CLoginValidateCodeFrame2::SetClosedFlag(BOOL closed) {
  SetClosing(closed);
  return S_OK;
}

HRESULT CLoginValidateCodeFrame2::Create(IWkFrame* owner) {
  const bool opened = OpenModalWindow(owner, [this](IWkWin* mask) {
    m_window = CreateWkFrameFromLayout(kLayout, mask);
    return m_window != nullptr;
  });
  if (!opened) return E_FAIL;

  using Self = CLoginValidateCodeFrame2;
  m_edit = FindChildControl<IWkEdit>(m_window, L"ValidateCode_Edit");
  m_events.Bind(m_window, WkEvent::kClosed, &Self::OnWindowClosed);
  m_events.Bind(FindChildControl(m_window, L"Ok_Btn"), WkEvent::kClick, &Self::OnOk);
  m_events.Bind(FindChildControl(m_window, L"Cancel_Btn"), WkEvent::kClick, &Self::OnCancel);
  m_events.Bind(FindChildControl(m_window, L"ClearLess"), WkEvent::kLabelClick, &Self::OnClearLess);
  m_events.Bind(m_edit, WkEvent::kEditKey, &Self::OnEditKey);

  // The hidden twin in a login process must not take the keyboard from the panel.
  if (const HWND window = GetWindowHandle(m_window); IsWindowVisible(window)) SetFocus(window);
  return S_OK;
}

void CLoginValidateCodeFrame2::FillTexts(const DataBag& info) {
  const PromptTexts texts = ReadPromptTexts(info);
  CallIfPresent(FindChildControl<IWkImageCtrl>(m_window, L"HeadLogo"), &IWkImageCtrl::SetImageId,
                GetHeadLogoImage(texts.headLogo));
  FillLinkedText(L"TextTop", texts.top);
  if (!texts.content.empty()) SetControlText(FindChildControl<IWkTextLabel>(m_window, L"TextContent"), texts.content);
  FillLinkedText(L"TextException", texts.exception);
}

void CLoginValidateCodeFrame2::FillLinkedText(LPCWSTR name, const CZvStringW& text) {
  const auto control = FindChildControl<IWkRichText>(m_window, name);
  if (m_links.BuildLinkItems(control, text)) {
    m_events.Bind(control, WkEvent::kLinkItemClick, &CLoginValidateCodeFrame2::OnLinkClick);
  }
}

void CLoginValidateCodeFrame2::CloseWithoutCode() {
  m_code.clear();
  SetPicture(nullptr);
  Close();
}

void CLoginValidateCodeFrame2::OnOk() {
  m_code = ReadText(m_edit, &IWkEdit::GetText);
  Util::Convert::SBCToDBC(m_code);
  m_reason = ValidateCodeReason::Answered;
  // The edit is still busy with the key that brought us here.
  m_deferred.Post(Deferred::Close);
}

void CLoginValidateCodeFrame2::OnCancel() {
  m_reason = ValidateCodeReason::Dismissed;
  CloseWithoutCode();
  // Only now, so that the end is not announced as a cancelled login: that is for the login itself to say.
  SetClosing(true);
}

void CLoginValidateCodeFrame2::OnClearLess() {
  m_reason = ValidateCodeReason::Answered;
  m_wantsNewPicture = g_pictureWasRequested = true;
  CloseWithoutCode();
}

void CLoginValidateCodeFrame2::OnEditKey(const DataBag& key) {
  if (key.Get(WkKey::kKey) == VK_RETURN) OnOk();
}

void CLoginValidateCodeFrame2::OnLinkClick(const DataBag& link) {
  const auto url = m_links.FindUrl(link.Get(WkKey::kId));
  if (!url) return;
  Util::URL::OpenUrlInIM(*url);

  const CZvStringW text = link.Get(WkKey::kText);
  if (text == LoadPlatformString(L"CF_TEMPSESSION_VIEWLOGIN")) {
    FireReport(kReportViewLoginsClicked);
  } else if (text == LoadPlatformString(L"CF_TEMPSESSION_LOGINPROTECT")) {
    FireReport(kReportProtectionClicked);
  }
}

void CLoginValidateCodeFrame2::OnWindowClosed() {
  m_deferred.EraseAll();
  m_links.Clear();
  m_edit.Reset();
  m_window.Reset();
  // The main frame takes the mask away when its login ends, and nobody else would stop the loop then.
  if (GetMask()) OnCancel();
}
