// The list that drops from the account box or the status button. It never takes the focus: its owner passes it the
// keys.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/scroll_view.h"

namespace wk {

struct ListEntry {
  std::wstring text;
  std::wstring note;  // a second, quieter line
  CComPtr<IWkImage> picture;
  CComPtr<IWkImage> cover;
};

class PopupList {
 public:
  static constexpr int kNone = -1;
  using Action = std::function<void(int index)>;

  // `rowStyle` names the theme's style for the rows. They have a delete mark when there is a `remove` action. The list
  // is closed before either action is called.
  PopupList(Element& owner, std::wstring_view rowStyle, Action choose, Action remove = {})
      : m_owner(owner), m_rowStyle(rowStyle), m_choose(std::move(choose)), m_remove(std::move(remove)) {}

  // Under the owner, and at least as wide.
  void Open(const std::vector<ListEntry>& entries, int highlighted);
  void Close();
  bool IsOpen() const { return m_view != nullptr; }

  void Highlight(int index);
  void ChooseHighlighted() { Finish(m_choose, m_highlighted); }
  // True when the list is open and took the key.
  bool OnKeyDown(UINT key);

 private:
  class View;
  class Row;
  class RemoveMark;

  void OnPointerOver(int index);
  void MoveHighlight(int index);
  void Finish(const Action& action, int index);

  Element& m_owner;
  std::wstring_view m_rowStyle;
  Action m_choose;
  Action m_remove;
  ScrollElement* m_view = nullptr;
  int m_highlighted = kNone;
  POINT m_pointer{};
};

}  // namespace wk
