// The controls of a login form: account box, password control and option control. Their events are in wk/events.h.
#pragma once

#include <wk/controls.h>

// An entry of the account box's list, made with Util::Wk::CreateObject.
struct IWkAccountItem : IUnknown {
  STDMETHOD(GetText)(BSTR* account) = 0;
  STDMETHOD(SetText)(LPCWSTR account) = 0;
  STDMETHOD(SetNickName)(LPCWSTR nickName) = 0;
  STDMETHOD(SetHeadImage)(IWkImage* image) = 0;
  // Drawn over the head picture.
  STDMETHOD(SetCoverImage)(IWkImage* image) = 0;
};
COM_UUID(IWkAccountItem, "852575cb-9741-4dfb-827d-df6b3dab1830");

struct IWkDropList : IUnknown {
  // Takes the highlighted item into the box, and closes the list.
  STDMETHOD(CommitSelection)() = 0;
  STDMETHOD(ResetSelection)() = 0;
};
COM_UUID(IWkDropList, "230fae6f-f9c6-4122-8b29-f03d21742383");

// The account box. Its first child is its edit.
struct IWkComboBox : IWkFrame {
  STDMETHOD(GetText)(BSTR* text) = 0;
  // Raises no WkEvent::kComboTextChanged.
  STDMETHOD(SetText)(LPCWSTR text) = 0;
  STDMETHOD(GetSel)(int* start, int* end) = 0;
  // An end of -1 is the end of the text.
  STDMETHOD(SetSel)(int start, int end, BOOL noScroll) = 0;
  STDMETHOD(SetCueText)(LPCWSTR text) = 0;
  STDMETHOD(SetTextInset)(int left, int right) = 0;
  STDMETHOD(SetFontStyle)(int style) = 0;
  // The picture of the account in the box; announced with WkEvent::kComboItemImage.
  STDMETHOD(SetHeadImage)(IWkImage* image) = 0;
  STDMETHOD(SetHeadCover)(IWkImage* image) = 0;

  STDMETHOD(AddItem)(IWkAccountItem* item) = 0;
  STDMETHOD(ClearItems)() = 0;
  STDMETHOD(GetItemCount)(int* count) = 0;
  STDMETHOD(SelectItem)(int index) = 0;
  // Selects the item with this text, raising kComboSelected and kComboItemImage: S_OK. S_FALSE when there is none.
  STDMETHOD(FindItem)(LPCWSTR text) = 0;
  STDMETHOD(GetDropState)(BOOL* dropped) = 0;
  STDMETHOD(GetDropList)(IWkDropList** list) = 0;
};
COM_UUID(IWkComboBox, "f1c5c643-3e82-4953-bf30-7d53dbbbdedc");

// An edit that never gives its text away. Raises WkEvent::kEditChanged.
struct IWkSafeEdit : IWkFrame {
  STDMETHOD(SetCueText)(LPCWSTR text) = 0;
  STDMETHOD(ActivateEdit)() = 0;
  // The 16-byte digest of the typed password; an empty buffer when the edit is empty.
  STDMETHOD(GetPasswordBuffer)(IZvBuffer** digest) = 0;
  // Enables or disables typing.
  STDMETHOD(SetEditFlag)(BOOL enabled) = 0;
  // Empties the edit and shows this many dots in place of a remembered password.
  STDMETHOD(SetEditValue)(int maskLength) = 0;
  // Marks the edit as the subject of a tip.
  STDMETHOD(SetPromptMode)(BOOL prompting) = 0;
  // The number of dots that it shows.
  STDMETHOD_(DWORD, QueryEditState)() = 0;
};
COM_UUID(IWkSafeEdit, "2acf9d60-fc25-4b2c-8da9-0b8561993f36");

// A password field, with the safe edit "PassWord_SafeEdit" inside it.
struct IWkPwdCtrl : IWkFrame {
  using IWkFrame::SetFocus;
  // Takes the focus and, with `prompt`, asks the user for the password.
  STDMETHOD(SetFocus)(BOOL prompt) = 0;
  // Gives the edit the keyboard, or takes it away.
  STDMETHOD(Activate)(BOOL active) = 0;
  STDMETHOD(Clear)() = 0;
  // Shows dots in place of a remembered password.
  STDMETHOD(ShowMask)(int length) = 0;
  STDMETHOD(GetFilledFlag)(BOOL* filled) = 0;
  // Empty for an empty field. Otherwise the digest, or placeholder bytes when the field shows a mask or the edit lives
  // in another process.
  STDMETHOD(GetPasswordData)(IZvBuffer** data) = 0;
};
COM_UUID(IWkPwdCtrl, "37b073bc-1601-41b3-9002-df8239d69b97");

// Answered by a password control that stands in for the edit of another process.
struct IWkPwdHost : IUnknown {
  STDMETHOD(SetClientWindow)(HWND window) = 0;
};
COM_UUID(IWkPwdHost, "32f8ded0-1111-497e-a89d-2e8b090bb4dc");

enum class WkOption : int { AutoLogin = 1, RememberPwd = 2 };

// Holds the check boxes "RememberPsw_Cbtn" and "AutoLogin_Cbtn" and the status menu's button "Status_Btn", or some of
// them.
struct IWkOptionCtrl : IWkFrame {
  STDMETHOD(GetCheck)(WkOption option, BOOL* checked) = 0;
  STDMETHOD(SetCheck)(WkOption option, BOOL checked) = 0;
  STDMETHOD(GetStatus)(WORD* status) = 0;
  STDMETHOD(SetStatus)(WORD status) = 0;
};
COM_UUID(IWkOptionCtrl, "8d104eeb-519f-495b-bde9-50a56a053b0d");
