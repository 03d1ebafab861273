#include "login/account_box.h"

#include <algorithm>

#include "login/bubble.h"

namespace wk {

// The box closes its children with itself, so they never outlive it while they can be used.
class AccountBox::TextField : public Edit {
 public:
  explicit TextField(AccountBox& box) : m_box(box) {}

  // An open list sees the keys before any listener does: the Enter that picks a row must not also submit the form.
  STDMETHODIMP OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) override {
    if (message->id != WkMessage::KeyDown) return Edit::OnFrameMessage(sender, message, handled, result);
    *handled = m_box.m_list.OnKeyDown(message->code);
    return S_OK;
  }

  bool OnKeyDown(UINT key) override {
    const Ref<Element> box(&m_box);
    box->Raise(WkEvent::kComboKey, DataBag::Create().Set(WkKey::kKey, key));
    // A listener that moved on from the box has used the key up.
    return !Focused() || !Reachable() || Edit::OnKeyDown(key);
  }

  void OnFocusChanged(bool focused, FocusCause cause) override {
    Edit::OnFocusChanged(focused, cause);
    if (IsOpen()) m_box.OnEditFocusChanged(focused, cause);
  }

  bool OnMouseDown(POINT point, bool doubleClick) override {
    m_box.m_list.Close();
    return Edit::OnMouseDown(point, doubleClick);
  }

  void OnHoverChanged(bool) override { m_box.Invalidate(); }

 private:
  void OnTextChanged(bool byUser) override {
    if (byUser) m_box.OnTyped();
  }

  AccountBox& m_box;
};

class AccountBox::Arrow : public Frame {
 public:
  explicit Arrow(AccountBox& box) : m_box(box) {}

  bool OnMouseDown(POINT, bool) override {
    m_box.OnArrowPressed();
    return true;
  }

 private:
  AccountBox& m_box;
};

// As in Windows' own boxes, the text follows the rows that the keys pass over, and Escape brings back what was there.
AccountBox::AccountBox()
    : m_list(*this, L"AccountRow",
             {.choose = std::bind_front(&AccountBox::Choose, this),
              .remove = std::bind_front(&AccountBox::Delete, this),
              .follow = std::bind_front(&AccountBox::Choose, this),
              .cancel = std::bind_front(&AccountBox::RestoreTextBeforeDrop, this)}) {}

HRESULT AccountBox::FinalConstruct() {
  m_edit = static_cast<TextField*>(MakeElement<TextField>(L"AccountEdit", *this));
  m_arrow = static_cast<Arrow*>(MakeElement<Arrow>(L"AccountArrow", *this));
  return m_edit && m_arrow ? S_OK : E_OUTOFMEMORY;
}

void AccountBox::OnOpened() {
  m_edit->Open(this);
  m_arrow->Open(this);
  m_arrow->Enable(!m_items.empty());
}

STDMETHODIMP AccountBox::SetFocus() {
  m_edit->Focus();
  return S_OK;
}

STDMETHODIMP AccountBox::SetText(LPCWSTR text) {
  // Setting the text that is there already must not cost the user the caret and the undo step.
  if (AsView(text) != Text()) m_edit->SetContent(AsView(text));
  return S_OK;
}

STDMETHODIMP AccountBox::GetSel(int* start, int* end) {
  if (!start || !end) return E_POINTER;
  *start = m_edit->Buffer().SelectionStart();
  *end = m_edit->Buffer().SelectionEnd();
  return S_OK;
}

STDMETHODIMP AccountBox::SetSel(int start, int end, BOOL) {
  m_edit->Select(start, end);
  return S_OK;
}

STDMETHODIMP AccountBox::SetCueText(LPCWSTR text) {
  m_edit->SetCue(AsView(text));
  return S_OK;
}

STDMETHODIMP AccountBox::SetTextInset(int left, int right) { return m_edit->Outer()->SetMargin({left, 0, right, 0}); }

STDMETHODIMP AccountBox::SetFontStyle(int style) {
  return m_edit->Outer()->SetSkinName(Format(L"AccountFont%d", style).c_str());
}

STDMETHODIMP AccountBox::SetHeadImage(IWkImage* image) {
  Raise(WkEvent::kComboItemImage, DataBag::Create().Set(WkKey::kImage, image));
  return S_OK;
}

STDMETHODIMP AccountBox::AddItem(IWkAccountItem* item) {
  auto* own = dynamic_cast<AccountItem*>(item);
  if (!own) return E_INVALIDARG;
  m_list.Close();
  m_items.emplace_back(own);
  m_arrow->Enable(true);
  return S_OK;
}

STDMETHODIMP AccountBox::ClearItems() {
  m_list.Close();
  m_items.clear();
  m_arrow->Enable(false);
  return S_OK;
}

STDMETHODIMP AccountBox::SelectItem(int index) {
  if (index < 0 || index >= std::ssize(m_items)) return E_INVALIDARG;
  const Ref<Element> keep(this);
  const ListEntry entry = m_items[index]->Entry();
  SetText(entry.text.c_str());
  Raise(WkEvent::kComboSelected);
  return SetHeadImage(entry.picture);
}

STDMETHODIMP AccountBox::FindItem(LPCWSTR text) {
  const int index = IndexOf(AsView(text));
  return index == PopupList::kNone ? S_FALSE : SelectItem(index);
}

STDMETHODIMP AccountBox::CommitSelection() {
  if (m_list.IsOpen()) {
    m_list.ChooseHighlighted();
  } else {
    m_edit->Select(-1, -1);
  }
  return S_OK;
}

STDMETHODIMP AccountBox::ResetSelection() {
  m_list.Highlight(PopupList::kNone);
  return S_OK;
}

State AccountBox::CurrentState() const {
  return {.disabled = !Enabled(), .focused = m_edit->Focused(), .hovered = Hovered() || m_edit->Hovered()};
}

bool AccountBox::OnKeyDown(UINT key) {
  if (key != VK_DOWN && key != VK_UP && key != VK_F4) return false;
  DropDown();
  return true;
}

void AccountBox::OnPresenceChanged() {
  if (Reachable()) return;
  m_list.Close();
  CloseBubbles(*this);
}

int AccountBox::IndexOf(std::wstring_view text) const {
  const auto found = std::ranges::find_if(m_items, [&](const auto& item) { return item->Entry().text == text; });
  return found == m_items.end() ? PopupList::kNone : found - m_items.begin();
}

void AccountBox::OnArrowPressed() {
  m_edit->Focus(FocusCause::Pointer);
  m_list.IsOpen() ? m_list.Close() : DropDown();
}

void AccountBox::DropDown() {
  const Ref<Element> keep(this);
  Raise(WkEvent::kComboDropDown);
  if (!IsOpen()) return;

  std::vector<ListEntry> entries;
  for (const auto& item : m_items) {
    ListEntry& entry = entries.emplace_back(item->Entry());
    if (!entry.cover) entry.cover = m_cover;
  }
  CloseBubbles(*this);
  m_textBeforeDrop = Text();
  m_list.Open(entries, IndexOf(Text()));
}

void AccountBox::RestoreTextBeforeDrop() {
  if (m_textBeforeDrop == Text()) return;
  if (const int index = IndexOf(m_textBeforeDrop); index != PopupList::kNone) return Choose(index);

  // A text that is no saved account stands for itself, with no picture of its own.
  const Ref<Element> keep(this);
  m_edit->SetContent(m_textBeforeDrop);
  m_edit->Select(0, -1);
  Raise(WkEvent::kComboSelected);
}

void AccountBox::Choose(int index) {
  SelectItem(index);
  m_edit->Select(0, -1);
}

void AccountBox::Delete(int index) {
  const CComPtr<AccountItem> item = m_items[index];
  const DataBag question = DataBag::Create().Set(WkKey::kItem, item);
  Raise(WkEvent::kComboDeleteItem, question);
  if (question.Get(WkKey::kCancel) || !IsOpen()) return;

  std::erase(m_items, item);
  m_arrow->Enable(!m_items.empty());
  if (item->Entry().text != Text()) return;
  SetText(L"");
  Raise(WkEvent::kComboTextChanged);
}

void AccountBox::OnTyped() {
  m_typedSinceFocus = true;
  m_list.Close();
  Raise(WkEvent::kComboTextChanged);
}

void AccountBox::OnEditFocusChanged(bool focused, FocusCause cause) {
  Invalidate();
  // Coming back from another program carries on where the user left off.
  if (cause == FocusCause::Window) return;

  m_typedSinceFocus = false;
  if (focused) return Raise(WkEvent::kComboFocused);
  m_list.Close();
  CloseBubbles(*this);
}

}  // namespace wk
