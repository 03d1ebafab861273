#include "dialogs/defreeze_window.h"

#include "framework/main_window.h"

namespace {

constexpr wchar_t kLayout[] = L"platformxtml:Signdeck2\\YuvoguardDefreezeUIN.xml|DefreezeUINFrame";
constexpr LPCWSTR kCloseMethod = L"CloseWindow";

}  // namespace

STDMETHODIMP CDefreezeUINWnd::Show(LPCWSTR url, IWkFrame* owner) {
  const bool opened = OpenModalWindow(owner, [this](IWkWin* mask) {
    CreateFromXml(kLayout, mask);
    m_page = FindChildControl<IWkWebControl>(this, L"DefreezeUINWebkit");
    return m_page != nullptr;
  });
  if (!opened) return E_FAIL;

  m_page->RegisterExternalMethods(&kCloseMethod, 1, /*ignoreCase=*/TRUE);
  m_page->SetExternalHandler(m_pageCalls.Get());
  m_events.Bind(FindChildControl(this, L"btnclose"), WkEvent::kClick, &CDefreezeUINWnd::CancelModal);
  m_page->Navigate(url);
  TakeOverFromLoginControls(this);
  return S_OK;
}

STDMETHODIMP CDefreezeUINWnd::ForwardToWebControl(LPCWSTR method, VARIANT* arguments, UINT count, VARIANT* result) {
  return m_page ? m_page->InvokeExternal(method, arguments, count, result) : S_OK;
}

HRESULT CDefreezeUINWnd::OnExternalCall(LPCWSTR method, DISPPARAMS*, VARIANT* result) {
  if (!EqualsNoCase(AsView(method), kCloseMethod)) return S_OK;
  if (result) {
    V_VT(result) = VT_BOOL;
    V_BOOL(result) = VARIANT_TRUE;
  }
  if (GetMask()) CancelModal();
  return S_OK;
}
