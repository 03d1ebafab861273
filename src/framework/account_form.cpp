#include "framework/account_form.h"

#include <fwutil/app_framework.h>
#include <sharekit/convert.h>

#include "framework/account_completion.h"
#include "framework/bubble_tips.h"
#include "framework/controls.h"
#include "framework/head_image.h"
#include "services/accounts.h"
#include "services/resources.h"

namespace {

constexpr int kEndOfText = -1;

CComPtr<IWkImage> CreateHeadCover() { return CreateWkImage(GetSysResMiscPath() + L"HeadCover.wkt"); }

std::vector<CZvStringW> ListSavedAccounts() {
  std::vector<CZvStringW> accounts;
  for (const DataBag& record : GetSavedAccountList().Bags()) accounts.push_back(GetAccountString(record));
  return accounts;
}

}  // namespace

CZvBuffer ReadPasswordData(IWkPwdCtrl* control) {
  CComPtr<IZvBuffer> data;
  CallIfPresent(control, &IWkPwdCtrl::GetPasswordData, &data);
  return CZvBuffer(data.Get());
}

void SetPasswordCue(IWkPwdCtrl* control) {
  CallIfPresent(FindChildControl<IWkSafeEdit>(control, L"PassWord_SafeEdit"), &IWkSafeEdit::SetCueText,
                LoadPlatformString(L"Signdeck_InputPwdHere"));
}

void ShowRememberedPassword(IWkPwdCtrl* control, bool remembered) {
  constexpr int kMaskLength = 10;
  if (control) remembered ? control->ShowMask(kMaskLength) : control->Clear();
}

void AccountForm::Attach(IWkComboBox* box, IWkWin* image, IWkWin* imageFrame) {
  Detach();
  m_box = box;
  m_image = image;
  m_imageFrame = imageFrame;

  m_events.Bind(box, WkEvent::kComboSelected, &AccountForm::OnSelected);
  m_events.Bind(box, WkEvent::kComboTextChanged, &AccountForm::OnTextChanged);
  m_events.Bind(box, WkEvent::kComboKey, &AccountForm::OnKey);
  // Without a bag the event names no item, and nobody could be told whether it was removed.
  m_events.Bind(box, WkEvent::kComboDeleteItem, [this](const DataBag& event) {
    if (event) m_hooks.deleteItem(event);
  });
  m_events.Bind(box, WkEvent::kComboDropDown, &AccountForm::OnDropDown);
  m_events.Bind(box, WkEvent::kComboFocused, [this] { m_async.Post(Async::SelectAll); });
  m_events.Bind(box, WkEvent::kComboItemImage, &AccountForm::OnItemImage);

  m_messages.AttachSink(image);
  m_messages.Register(image, WkMessage::Paint, &AccountForm::OnPaintImage);

  CComPtr<IWkElement> edit;
  CallIfPresent(box, &IWkElement::GetChildAt, 0, &edit);
  m_messages.AttachSink(box);
  m_messages.Register(edit, WkMessage::KeyDown, &AccountForm::OnEditKey);
  m_messages.Register(edit, WkMessage::EditCut, &AccountForm::OnTextRemoved);
  m_messages.Register(edit, WkMessage::EditClear, &AccountForm::OnTextRemoved);
}

void AccountForm::Detach() {
  m_async.EraseAll();
  m_events.UnbindAll();
  m_messages.UnbindAll();
  m_box = nullptr;
  m_image = m_imageFrame = nullptr;
  m_head = nullptr;
}

void AccountForm::Dress() {
  constexpr int kYaHeiStyle = 1;
  constexpr int kPlainStyle = 4;

  if (!m_box) return;
  m_box->SetCueText(LoadPlatformString(L"Signdeck_InputYuvoNumHere"));
  m_box->SetTextInset(2, 50);
  m_box->SetFontStyle(Util::Misc::IsEnableYaHei() ? kYaHeiStyle : kPlainStyle);
  m_box->SetHeadCover(CreateHeadCover());
}

size_t AccountForm::FillList(const std::function<bool(const CZvStringW& account)>& only) {
  std::vector<DataBag> records = GetSavedAccountList().Bags();
  if (only) std::erase_if(records, [&](const DataBag& record) { return !only(GetAccountString(record)); });
  if (!m_box) return records.size();

  if (records.empty()) {
    ShowDefaultHeadImage();
    SelectAll(/*noScroll=*/true);
  }

  const auto cover = CreateHeadCover();
  m_box->ClearItems();
  for (const DataBag& record : records) {
    const auto item = Util::Wk::Create<IWkAccountItem>();
    if (!item) continue;
    item->SetText(GetAccountString(record).c_str());
    item->SetHeadImage(CreateHeadImage(record.Get(AccountRecord::kHeadFile)));
    item->SetCoverImage(cover);
    item->SetNickName(record.Get(AccountRecord::kNickName).c_str());
    m_box->AddItem(item);
  }
  return records.size();
}

void AccountForm::ShowAccount(const CZvStringW& account) {
  if (!m_box || m_box->FindItem(account.c_str()) == S_OK) return;
  m_box->SetText(account.c_str());
  ShowDefaultHeadImage();
}

void AccountForm::ShowDefaultHeadImage() {
  if (m_box) m_box->SetHeadImage(CreateHeadImage(m_defaultHeadPath));
}

void AccountForm::SelectAll(bool noScroll) { CallIfPresent(m_box, &IWkComboBox::SetSel, 0, kEndOfText, noScroll); }

void AccountForm::ClearText() { SetControlText(m_box, L""); }

void AccountForm::ShowTip(const CZvStringW& text) { ShowAccountTip(m_box, text); }

void AccountForm::OnSelected() {
  const CZvStringW text = Text();
  if (!text.empty()) m_picked = true;
  if (!m_ready) return;

  if (text.empty()) {
    ShowDefaultHeadImage();
  } else {
    m_hooks.loadAccount(text);
  }
}

void AccountForm::OnTextChanged() {
  if (!m_box) return;
  m_hooks.textChanged();

  if (CZvStringW text = Text(); m_folded && !text.empty()) {
    text.pop_back();
    m_box->SetText(text.c_str());
    m_folded = false;
  }
  if (!m_ready) return;

  CloseAccountTip(m_box);
  ShowDefaultHeadImage();
  LoadTypedAccount();
  m_noCompletion = false;
}

void AccountForm::LoadTypedAccount() {
  const CComPtr<IWkComboBox> box = m_box;
  CZvStringW text = Text();
  int start = 0;
  int end = 0;
  box->GetSel(&start, &end);

  const CZvStringW typed = text;
  if (Util::Convert::SBCToDBC(text)) {
    box->SetText(text.c_str());
    box->SetSel(start, end, TRUE);
    m_folded = true;
  }

  const CZvStringW key = m_kind == Kind::AddAccount ? TrimLeadingZeros(Trim(typed)) : text;
  const auto match = key.empty() ? std::nullopt : MatchSavedAccount(ListSavedAccounts(), key, !m_noCompletion);
  if (match && *match != key) {
    m_hooks.loadAccount(*match);
    box->SetSel(start, static_cast<int>(match->size()), FALSE);
  } else if (match || m_picked) {
    m_hooks.loadAccount(text);
    box->SetSel(start, end, FALSE);
    if (!match) m_picked = false;
  }
}

void AccountForm::OnKey(const DataBag& event) {
  event.Set(WkKey::kHandle, true);
  const DWORD key = event.Get(WkKey::kKey);
  if (key == VK_BACK || key == VK_DELETE) OnTextRemoved();
  if (key == VK_RETURN && !ReadValue(m_box, &IWkComboBox::GetDropState)) m_hooks.enter();
}

void AccountForm::OnEditKey(const tagBaseArg& message) {
  if (message.code == VK_RETURN) CallIfPresent(DropList(), &IWkDropList::CommitSelection);
}

void AccountForm::OnTextRemoved() {
  if (!Text().empty()) m_noCompletion = true;
}

void AccountForm::OnDropDown() {
  if (Text().empty()) {
    ShowDefaultHeadImage();
    CallIfPresent(DropList(), &IWkDropList::ResetSelection);
  }
  if (ReadValue(m_box, &IWkComboBox::GetItemCount) == 0) SelectAll(/*noScroll=*/true);
}

// After the click that brought the focus, which would otherwise place the caret and go on selecting.
void AccountForm::OnAsyncCallback(Async) {
  SelectAll(/*noScroll=*/false);
  if (const HWND window = GetWindowHandle(m_box)) SendMessageW(window, WM_LBUTTONUP, 0, 0);
}

void AccountForm::OnItemImage(const DataBag& event) {
  const CComPtr<IWkImage> head = event.Get(WkKey::kImage);
  if (!m_image || !m_imageFrame || !head) return;

  const int inset = m_kind == Kind::AddAccount && IsSmallHeadImage(head) ? kSmallHeadInset : 0;
  m_imageFrame->SetMargin({inset, inset, inset, inset});
  m_head = head;
  m_image->Redraw(FALSE);
}

bool AccountForm::OnPaintImage(const tagBaseArg& message) {
  DrawHeadImage(m_image, m_head, message.canvas, /*insetSmall=*/m_kind == Kind::Login);
  return true;
}

CComPtr<IWkDropList> AccountForm::DropList() const {
  CComPtr<IWkDropList> list;
  CallIfPresent(m_box, &IWkComboBox::GetDropList, &list);
  return list;
}
