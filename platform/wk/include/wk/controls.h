// The general controls. docs/skin.md has the layout tag and the attributes of each.
#pragma once

#include <wk/frame.h>

// Raises WkEvent::kClick. Also answers IWkDrawable, and IWkEventListener: a click that it hears presses it.
struct IWkButton : IWkFrame {
  STDMETHOD(GetText)(BSTR* text) = 0;
  STDMETHOD(SetText)(LPCWSTR text) = 0;
};
COM_UUID(IWkButton, "eb036d1e-4fc2-47a8-8deb-7e144bae51d8");

struct IWkDrawable : IUnknown {
  // Draws the element, without its children, with its corner at (x, y).
  STDMETHOD(Draw)(PixCanvas* canvas, int x, int y) = 0;
};
COM_UUID(IWkDrawable, "2680f0bb-215b-4fff-ba8c-6786ff7ddc41");

// A check box or a radio button. A click raises WkEvent::kCheckChanged before WkEvent::kClick.
struct IWkCheckable : IWkButton {
  STDMETHOD(GetCheck)(BOOL* checked) = 0;
  STDMETHOD(SetCheck)(BOOL checked) = 0;
};
COM_UUID(IWkCheckable, "a7ddccb5-d9b6-40bc-be6d-f255df9f6cbc");

// The radio buttons inside it, by their names.
struct IWkRadioGroup : IWkFrame {
  STDMETHOD(GetSelectedItem)(BSTR* name) = 0;
  STDMETHOD(SetSelectedItem)(LPCWSTR name) = 0;
};
COM_UUID(IWkRadioGroup, "49e16882-3d7c-46d7-9572-ffaef93410e6");

// Labels, links and rich texts answer all three text interfaces. Only a rich text reads mark-up in SetText:
//   <link config="STYLE" label="LABEL">text</link>
// is a link that raises WkEvent::kLinkClick, and whatever else stands in the text is shown as it is.
struct IWkTextLabel : IWkFrame {
  // As shown, without mark-up.
  STDMETHOD(GetText)(BSTR* text) = 0;
  STDMETHOD(SetText)(LPCWSTR text) = 0;
  STDMETHOD(SetTextColor)(PixColor color) = 0;
};
COM_UUID(IWkTextLabel, "6b543454-e57d-4fd1-b576-705f4da6ad64");

struct IWkLinkLabel : IWkTextLabel {
  HRESULT Clear() { return SetText(L""); }
  // Applies a style of the skin to the text.
  HRESULT SetTextStyle(LPCWSTR style) { return SetSkinName(style); }
  // Shows the text without reading mark-up in it. The font and the cursor may be null.
  STDMETHOD(SetTipText)(LPCWSTR text, PixColor color, IWkFont* font, LPCWSTR cursor) = 0;
  // Dresses a link. The description becomes its tooltip where it says more than the text; the cursor is that of the
  // space around the text.
  STDMETHOD(SetLinkStyle)(LPCWSTR description, PixColor color, IWkFont* font, LPCWSTR style, LPCWSTR cursor) = 0;
  // The size that the text and its padding need when they may be `width` wide.
  STDMETHOD(MeasureText)(int width, SIZE* size) = 0;
};
COM_UUID(IWkLinkLabel, "8d32444a-3fc7-46b9-bd69-0fe0ba79d94a");

// A link over a range of a text. A click raises WkEvent::kLinkItemClick with the item's name as the id.
struct IWkLinkItem : IUnknown {
  STDMETHOD(SetStyleName)(LPCWSTR style) = 0;
  STDMETHOD(SetName)(LPCWSTR name) = 0;
  // Off, as it is at first, the item only styles its range.
  STDMETHOD(SetLink)(BOOL link) = 0;
  // The first and the last character, in UTF-16 units.
  STDMETHOD(SetRange)(int first, int last) = 0;
};
COM_UUID(IWkLinkItem, "ec800ea6-b357-4272-ac2b-ceb8ac0eb819");

struct IWkRichText : IWkLinkLabel {
  // Takes the item as it is now. It lasts until the next text.
  STDMETHOD(AddLinkItem)(IWkLinkItem* item) = 0;
};
COM_UUID(IWkRichText, "b273dba3-5f01-4265-a37c-becebddf2f73");

// One line of text. Raises WkEvent::kEditKey and WkEvent::kEditChanged.
struct IWkEdit : IWkFrame {
  STDMETHOD(GetText)(BSTR* text) = 0;
  STDMETHOD(SetText)(LPCWSTR text) = 0;
};
COM_UUID(IWkEdit, "f720b12c-df55-461d-9414-49eb85e1c126");

// Each call replaces the picture; one that fails leaves none. An empty path or buffer removes it and succeeds.
struct IWkImageCtrl : IWkFrame {
  STDMETHOD(SetImageFile)(LPCWSTR path) = 0;
  STDMETHOD(SetImageBuffer)(IZvBuffer* encoded) = 0;
  // A picture entry of the skin, such as "Guardhall_Logo_Info".
  STDMETHOD(SetImageId)(LPCWSTR id) = 0;
};
COM_UUID(IWkImageCtrl, "018be86f-1d3f-44c8-9297-9116c0980137");

// Scrolls its children up and down when they reach below it.
struct IWkScrollView : IWkFrame {};
COM_UUID(IWkScrollView, "69d94f98-8d37-4fc6-91a9-164e49b5dd96");
