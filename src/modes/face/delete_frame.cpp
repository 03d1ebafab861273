#include "modes/face/delete_frame.h"

#include <algorithm>

#include "framework/broken_skin.h"
#include "framework/head_image.h"
#include "modes/face/face_layout.h"
#include "services/accounts.h"
#include "services/report_ids.h"
#include "services/usage_counters.h"

STDMETHODIMP MultiDeleteFrame::OnCreate(IWkElement* parent, IZvData*) {
  CreateFromXml(GetFaceLayout(L"DeleteFrame"), parent);
  FindRowControls();
  return S_OK;
}

STDMETHODIMP MultiDeleteFrame::OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) {
  switch (message->id) {
    case WkMessage::MouseEnter: m_hover.OnMouseEnter(sender); return S_OK;
    case WkMessage::MouseLeave: m_hover.OnMouseLeave(sender); return S_OK;
    default: return FrameWrapper::OnFrameMessage(sender, message, handled, result);
  }
}

STDMETHODIMP MultiDeleteFrame::RefreshAccounts() {
  m_accounts = GetFaceLoginAccounts();
  if (m_accounts.empty()) return E_FAIL;

  m_accounts.resize(m_rows.size());
  std::erase(m_accounts, L"");
  ShowAccounts();
  return S_OK;
}

void MultiDeleteFrame::FindRowControls() {
  for (size_t index = 0; index < m_rows.size(); ++index) {
    const auto find = [&](LPCWSTR name) { return FindChildControl<IWkWin>(this, Format(name, index + 1).c_str()); };
    Row& row = m_rows[index];
    row = {find(L"Account_%u"), find(L"Account_%u_Image"), CComQIPtr<IWkTextLabel>(find(L"NickName%u"))};
    const auto background = find(L"Account_%u_ImageBkg");
    if (!row.frame || !row.image || !background || !row.nickName) return;

    const auto border = find(L"Account_%u_ImageHighlightBorder");
    if (!border && index == 0) QuitOnBrokenSkin();
    if (!border) return;

    row.remove = find(L"Account%u_Del");
    m_hover.Add({background, border, {row.frame, row.image, background, row.nickName, row.remove}});
    m_events.Bind(row.remove, WkEvent::kClick, [this, index] { DeleteRow(index); });
  }
}

void MultiDeleteFrame::ShowAccounts() const {
  for (size_t index = 0; index < m_rows.size(); ++index) {
    const Row& row = m_rows[index];
    ShowControl(row.frame, index < m_accounts.size());
    if (index >= m_accounts.size()) continue;

    const DataBag info = GetAccountInfo(m_accounts[index]);
    const CZvStringW nickName = info.Get(AccountRecord::kNickName);
    SetControlText(row.nickName, nickName.empty() ? m_accounts[index] : nickName);
    CallIfPresent(row.image, &IWkWin::SetBkImage, CreateHeadImage(info.Get(AccountRecord::kHeadFile)));
  }
}

void MultiDeleteFrame::DeleteRow(size_t index) {
  ReportById(ReportId80029df);
  if (index >= m_accounts.size()) return;

  const DataBag event = DataBag::Create().Set(filed_Account, m_accounts[index]);
  m_accounts.erase(m_accounts.begin() + index);
  RaiseEvent(DeleteFrameEvents::AccountDeleted, event);
  ShowAccounts();
  // The pressed button may be hidden now, and would keep the keyboard from the tiles that are left.
  if (!m_accounts.empty()) FocusControl(m_rows[std::min(index, m_accounts.size() - 1)].remove);
}
