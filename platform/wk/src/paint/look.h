// How an element looks in each of its states.
#pragma once

#include <com/ptr.h>
#include <wk/graphics.h>

#include <array>
#include <optional>
#include <string_view>

#include "paint/painter.h"

namespace wk {

struct State {
  bool disabled = false;
  bool pressed = false;
  bool checked = false;
  bool focused = false;
  bool hovered = false;
};

// A value with exceptions for some states. Where several apply, the first in the order of `State` wins.
template <class T>
struct ByState {
  static constexpr std::wstring_view kSuffixes[] = {L".disabled", L".pressed", L".checked", L".focus", L".hover"};

  const T& For(const State& state) const {
    const bool applies[] = {state.disabled, state.pressed, state.checked, state.focused, state.hovered};
    for (size_t i = 0; i < exceptions.size(); ++i) {
      if (applies[i] && exceptions[i]) return *exceptions[i];
    }
    return normal;
  }

  bool HasHover() const { return exceptions.back().has_value(); }

  bool Set(std::wstring_view suffix, std::optional<T> value) {
    if (!value) return false;
    for (size_t i = 0; i < exceptions.size(); ++i) {
      if (suffix == kSuffixes[i]) return (exceptions[i] = std::move(value)).has_value();
    }
    if (suffix.empty()) normal = *std::move(value);
    return suffix.empty();
  }

  T normal{};
  std::array<std::optional<T>, std::size(kSuffixes)> exceptions;
};

struct Look {
  // False for an attribute that is not one of the look's, or a value that it cannot read.
  bool SetAttribute(std::wstring_view name, std::wstring_view value);

  void PaintBackground(const Painter& painter, const RECT& rect, const State& state) const;
  void PaintImage(const Painter& painter, const RECT& rect, const State& state) const;
  void PaintBorder(const Painter& painter, const RECT& rect, const State& state) const;
  bool ReactsToHover() const {
    return background.HasHover() || border.HasHover() || image.HasHover() || tint.HasHover() || color.HasHover();
  }
  const Font& TextFont() const { return Font::Get(font); }

  ByState<PixColor> background;
  std::optional<PixColor> gradient;
  ByState<PixColor> border;
  int borderWidth = 1;
  bool dashed = false;
  int radius = 0;
  bool clip = false;

  ByState<CComPtr<IWkImage>> image;
  ByState<PixColor> tint;
  std::optional<WkDrawMode> fit;  // without it, the image's own mode

  ByState<PixColor> color{0xFF000000};
  FontDescription font;
  Align align = Align::Start;
  Align valign = Align::Center;
  RECT padding{};
};

}  // namespace wk
