// The account box: an edit with a list of saved accounts. Completion is its listeners' work.
#pragma once

#include <wk/login_controls.h>

#include "controls/edit.h"
#include "login/popup_list.h"

namespace wk {

class AccountItem : public CComObjectRoot<>, public IWkAccountItem {
 public:
  using Interfaces = InterfaceMap<IWkAccountItem>;

  const ListEntry& Entry() const { return m_entry; }

  STDMETHODIMP GetText(BSTR* account) override { return ReturnText(account, m_entry.text); }
  STDMETHODIMP SetText(LPCWSTR account) override { return ReturnValue(&m_entry.text, AsView(account)); }
  STDMETHODIMP SetNickName(LPCWSTR nickName) override { return ReturnValue(&m_entry.note, AsView(nickName)); }
  STDMETHODIMP SetHeadImage(IWkImage* image) override { return ReturnValue(std::addressof(m_entry.picture), image); }
  STDMETHODIMP SetCoverImage(IWkImage* image) override { return ReturnValue(std::addressof(m_entry.cover), image); }

 private:
  ListEntry m_entry;
};

class AccountBox : public Control<IWkComboBox>, public IWkDropList {
 public:
  using Interfaces = Control::Interfaces::With<IWkDropList>;

  AccountBox();
  HRESULT FinalConstruct();

  // The user is typing in it or looking at its list, and would not want the focus to leave by itself.
  bool InUse() const { return m_typedSinceFocus || m_list.IsOpen(); }

  STDMETHODIMP SetFocus() override;
  STDMETHODIMP GetText(BSTR* text) override { return ReturnText(text, Text()); }
  STDMETHODIMP SetText(LPCWSTR text) override;
  STDMETHODIMP GetSel(int* start, int* end) override;
  STDMETHODIMP SetSel(int start, int end, BOOL noScroll) override;
  STDMETHODIMP SetCueText(LPCWSTR text) override;
  STDMETHODIMP SetTextInset(int left, int right) override;
  STDMETHODIMP SetFontStyle(int style) override;
  STDMETHODIMP SetHeadImage(IWkImage* image) override;
  STDMETHODIMP SetHeadCover(IWkImage* image) override { return Change(m_cover, image); }

  STDMETHODIMP AddItem(IWkAccountItem* item) override;
  STDMETHODIMP ClearItems() override;
  STDMETHODIMP GetItemCount(int* count) override { return ReturnValue(count, std::ssize(m_items)); }
  STDMETHODIMP SelectItem(int index) override;
  STDMETHODIMP FindItem(LPCWSTR text) override;
  STDMETHODIMP GetDropState(BOOL* dropped) override { return ReturnValue(dropped, m_list.IsOpen()); }
  STDMETHODIMP GetDropList(IWkDropList** list) override { return CComPtr<IWkDropList>(this).CopyTo(list); }

  STDMETHODIMP CommitSelection() override;
  STDMETHODIMP ResetSelection() override;

  State CurrentState() const override;
  bool OnKeyDown(UINT key) override;
  void OnPresenceChanged() override;

 private:
  class TextField;
  class Arrow;

  void OnOpened() override;

  std::wstring_view Text() const { return m_edit->Buffer().Text(); }
  int IndexOf(std::wstring_view text) const;
  void OnArrowPressed();
  void DropDown();
  void Choose(int index);
  void RestoreTextBeforeDrop();
  void Delete(int index);
  void OnTyped();
  void OnEditFocusChanged(bool focused, FocusCause cause);

  Ref<EditElement> m_edit;
  Ref<Element> m_arrow;
  PopupList m_list;
  std::vector<CComPtr<AccountItem>> m_items;
  CComPtr<IWkImage> m_cover;
  bool m_typedSinceFocus = false;
  std::wstring m_textBeforeDrop;
};

}  // namespace wk
