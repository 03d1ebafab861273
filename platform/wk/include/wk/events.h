// Events: an element tells the listeners that asked for an id, and passes a bag. Ids are per control, so small numbers
// repeat; from 0x10000 up they belong to the application. Every event that the layer raises carries a bag.
#pragma once

#include <com/guid.h>
#include <sharekit/data_bag.h>

struct IWkAccountItem;
struct IWkElement;
struct IWkImage;

namespace WkEvent {

// Any element.
inline constexpr UINT kClosed = 4098;
// Raised by a dialog on itself. The layer repeats it on the dialog's top-level frame, which is the one that listens.
inline constexpr UINT kDialogOpened = 0x10457;

// Buttons and links.
inline constexpr UINT kClick = 4099;
// Check boxes and radio groups, also when set from code: kChecked.
inline constexpr UINT kCheckChanged = 0x160;

// Texts.
inline constexpr UINT kLabelClick = 1;
inline constexpr UINT kLinkItemClick = 101;  // kId, kText
inline constexpr UINT kLinkClick = 704;      // kLabel, kText

// Edits.
inline constexpr UINT kEditChanged = 448;
inline constexpr UINT kEditKey = 454;  // kKey

// The account box.
inline constexpr UINT kComboSelected = 0x1A0;
inline constexpr UINT kComboTextChanged = 0x1A1;
inline constexpr UINT kComboKey = 0x1A2;         // kKey; the listener sets kHandle
inline constexpr UINT kComboDeleteItem = 0x1A3;  // kItem; the listener sets kCancel to keep the item
inline constexpr UINT kComboDropDown = 0x1A4;
inline constexpr UINT kComboFocused = 0x1A5;
inline constexpr UINT kComboItemImage = 0x1A7;  // kImage

// The password control.
inline constexpr UINT kPwdEdited = 1;
inline constexpr UINT kPwdFocused = 2;

// The option control.
inline constexpr UINT kOptionRememberPwd = 1;  // kChecked
inline constexpr UINT kOptionAutoLogin = 2;    // kChecked
inline constexpr UINT kOptionStatus = 3;       // kStatus

}  // namespace WkEvent

namespace WkKey {

inline constexpr Key<bool> kChecked{L"bChecked"};
inline constexpr Key<CZvStringW> kId{L"strId"};
inline constexpr Key<CZvStringW> kLabel{L"strLabel"};
inline constexpr Key<CZvStringW> kText{L"strText"};
inline constexpr Key<DWORD> kKey{L"key"};
inline constexpr Key<bool> kHandle{L"handle"};
inline constexpr Key<CComPtr<IWkAccountItem>> kItem{L"pItem"};
inline constexpr Key<bool> kCancel{L"bCancel"};
inline constexpr Key<CComPtr<IWkImage>> kImage{L"pImage"};
inline constexpr Key<WORD> kStatus{L"wStatus"};

}  // namespace WkKey

struct IWkEventListener : IUnknown {
  // The sender is the outer object of a wrapped element.
  STDMETHOD(OnEvent)(UINT eventId, IWkElement* sender, IZvData* data) = 0;
};
COM_UUID(IWkEventListener, "067ed744-f057-4708-9382-b8897894c88c");

struct IWkEventSource : IUnknown {
  // Adding the same pair twice has no effect. A listener is held until it is removed or the element is closed.
  STDMETHOD(AddListener)(UINT eventId, IWkEventListener* listener) = 0;
  // For every id.
  STDMETHOD(RemoveListener)(IWkEventListener* listener) = 0;
  // Calls the listeners in the order in which they were added. Works on an element without a window too.
  STDMETHOD(RaiseEvent)(UINT eventId, IZvData* data) = 0;
};
COM_UUID(IWkEventSource, "465c4a2b-a01f-4280-95da-ea1c6111a6f0");
