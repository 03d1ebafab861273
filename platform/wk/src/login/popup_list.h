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

  struct Actions {
    Action choose;
    // The rows have a delete mark when there is one.
    Action remove;
    // For each row that the keys highlight, while the list stays open.
    Action follow;
    // Escape.
    std::function<void()> cancel;
  };

  // `rowStyle` names the theme's style for the rows. The list is closed before choose, remove or cancel is called.
  PopupList(Element& owner, std::wstring_view rowStyle, Actions actions)
      : m_owner(owner), m_rowStyle(rowStyle), m_actions(std::move(actions)) {}

  // Under the owner, and at least as wide.
  void Open(const std::vector<ListEntry>& entries, int highlighted);
  void Close();
  bool IsOpen() const { return m_view != nullptr; }

  void Highlight(int index);
  void ChooseHighlighted() { Finish(m_actions.choose, m_highlighted); }
  // True when the list is open and took the key.
  bool OnKeyDown(UINT key);

 private:
  class View;
  class Row;
  class RemoveMark;

  void OnPointerOver(int index);
  void MoveHighlight(int index);
  void MoveHighlightByKey(int index);
  void Finish(const Action& action, int index);

  Element& m_owner;
  std::wstring_view m_rowStyle;
  Actions m_actions;
  ScrollElement* m_view = nullptr;
  int m_highlighted = kNone;
  POINT m_pointer{};
};

}  // namespace wk
