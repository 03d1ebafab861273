#include "controls/check_box.h"

#include <algorithm>

#include "layout/values.h"

namespace wk {
namespace {

constexpr int kBoxSize = 14;
constexpr int kTextStart = kBoxSize + 6;

RadioGroup* GroupOf(const Element& item) {
  for (Element* outer = item.Container(); outer; outer = outer->Container()) {
    if (auto* group = dynamic_cast<RadioGroup*>(outer)) return group;
  }
  return nullptr;
}

}  // namespace

STDMETHODIMP CheckBox::SetCheck(BOOL checked) {
  if (std::exchange(m_checked, checked) == static_cast<bool>(checked)) return S_OK;
  Invalidate();
  Raise(WkEvent::kCheckChanged, DataBag::Create().Set(WkKey::kChecked, m_checked));
  return S_OK;
}

void CheckBox::Press() {
  const Ref<Element> keep(this);
  SetCheck(!m_checked);
  ButtonElement::Press();
}

bool CheckBox::SetAttribute(std::wstring_view name, std::wstring_view value) {
  return name == L"checked" ? Assign(m_checked, ParseFlag(value)) : ButtonElement::SetAttribute(name, value);
}

State CheckBox::CurrentState() const {
  State state = ButtonElement::CurrentState();
  state.checked = m_checked;
  // The pressed colours are those of an empty box.
  state.pressed &= !m_checked;
  return state;
}

// Enter is left for the default button.
bool CheckBox::OnKeyDown(UINT key) { return key == VK_SPACE && ButtonElement::OnKeyDown(key); }

SIZE CheckBox::Measure(int) {
  const Font& font = m_look.TextFont();
  return {m_text.empty() ? kBoxSize : kTextStart + font.Width(m_text), std::max(kBoxSize, font.Height()) + 2};
}

void CheckBox::OnPaint(const Painter& painter) {
  const State state = CurrentState();
  const RECT box = MakeRect({0, Offset(Align::Center, Height(Bounds()), kBoxSize)}, {kBoxSize, kBoxSize});
  m_look.PaintBackground(painter, box, state);
  m_look.PaintBorder(painter, box, state);
  if (m_checked) PaintMark(painter, box, m_look.tint.For(state));
  painter.DrawString(m_text, m_look.TextFont(), Inset(LocalRect(), {kTextStart, 0, 0, 0}), Align::Start,
                     m_look.color.For(state));
}

void CheckBox::PaintMark(const Painter& painter, const RECT& box, PixColor color) const {
  static constexpr PointF kTick[] = {{3.5f, 7.2f}, {6, 9.7f}, {10.5f, 4.5f}};
  painter.Within(box).DrawLines(kTick, 1.8f, color);
}

STDMETHODIMP RadioButton::SetCheck(BOOL checked) {
  const Ref<Element> keep(this);
  const Ref<RadioGroup> group = checked && !Checked() ? GroupOf(*this) : nullptr;
  if (!group) return CheckBox::SetCheck(checked);

  for (const Ref<RadioButton>& item : group->Items()) item->CheckBox::SetCheck(FALSE);
  CheckBox::SetCheck(TRUE);
  group->Raise(WkEvent::kCheckChanged, DataBag::Create().Set(WkKey::kChecked, true));
  return S_OK;
}

void RadioButton::Press() {
  const Ref<Element> keep(this);
  SetCheck(TRUE);
  ButtonElement::Press();  // NOLINT(bugprone-parent-virtual-call): a check box would toggle.
}

bool RadioButton::IsTabStop() const {
  RadioGroup* group = GroupOf(*this);
  const auto isOtherChoice = [this](const RadioButton* item) {
    return item != this && item->Checked() && item->Shown() && item->Enabled();
  };
  return Focusable() && (!group || std::ranges::none_of(group->Items(), isOtherChoice));
}

void RadioButton::PaintMark(const Painter& painter, const RECT& box, PixColor color) const {
  painter.FillRounded(Inset(box, 4), kBoxSize, color);
}

std::vector<Ref<RadioButton>> RadioGroup::Items() {
  std::vector<Ref<RadioButton>> items;
  for (Element* element : Subtree()) {
    if (auto* item = dynamic_cast<RadioButton*>(element)) items.emplace_back(item);
  }
  return items;
}

STDMETHODIMP RadioGroup::GetSelectedItem(BSTR* name) {
  for (const Ref<RadioButton>& item : Items()) {
    if (item->Checked()) return ReturnText(name, item->Name());
  }
  return E_FAIL;
}

STDMETHODIMP RadioGroup::SetSelectedItem(LPCWSTR name) {
  auto* item = dynamic_cast<RadioButton*>(Find(AsView(name)));
  return item ? item->SetCheck(TRUE) : E_INVALIDARG;
}

bool RadioGroup::OnKeyDown(UINT key) {
  const bool backwards = key == VK_UP || key == VK_LEFT;
  if (!backwards && key != VK_DOWN && key != VK_RIGHT) return false;

  std::vector<Ref<RadioButton>> items = Items();
  std::erase_if(items, [](const RadioButton* item) { return !item->Reachable(); });
  const auto focused = std::ranges::find_if(items, [](const RadioButton* item) { return item->Focused(); });
  if (focused == items.end()) return false;

  const Ref<RadioButton> next = items[(focused - items.begin() + (backwards ? items.size() - 1 : 1)) % items.size()];
  HostWindow()->GetKeyboard().ShowRing(true);
  next->Focus(FocusCause::Keyboard);
  next->Press();
  return true;
}

}  // namespace wk
