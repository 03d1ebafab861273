#include "paint/look.h"

#include "layout/values.h"
#include "objects/image.h"

namespace wk {
namespace {

constexpr Named<WkDrawMode> kFits[] = {{L"stretch", WkDrawMode::Stretch},
                                       {L"center", WkDrawMode::Center},
                                       {L"fit", WkDrawMode::Fit},
                                       {L"cover", WkDrawMode::Cover}};
constexpr Named<Align> kAligns[] = {{L"left", Align::Start}, {L"center", Align::Center}, {L"right", Align::End}};
constexpr Named<Align> kValigns[] = {{L"top", Align::Start}, {L"center", Align::Center}, {L"bottom", Align::End}};

}  // namespace

bool Look::SetAttribute(std::wstring_view name, std::wstring_view value) {
  const std::wstring_view stem = name.substr(0, name.find(L'.'));
  const std::wstring_view state = name.substr(stem.size());
  if (stem == L"background") return background.Set(state, ParseColor(value));
  if (stem == L"border") return border.Set(state, ParseColor(value));
  if (stem == L"tint") return tint.Set(state, ParseColor(value));
  if (stem == L"color") return color.Set(state, ParseColor(value));
  if (stem == L"image") return image.Set(state, ParsePicture(value));

  if (name == L"gradient") return Assign(gradient, ParseColor(value));
  if (name == L"borderWidth") return Assign(borderWidth, ParseInt(value));
  if (name == L"dashed") return Assign(dashed, ParseFlag(value));
  if (name == L"radius") return Assign(radius, ParseInt(value));
  if (name == L"clip") return Assign(clip, ParseFlag(value));
  if (name == L"fit") return Assign(fit, ParseName(value, kFits));
  if (name == L"font") return Assign(font.face, ParseText(value));
  if (name == L"fontSize") return Assign(font.pixels, ParseInt(value));
  if (name == L"bold") return Assign(font.bold, ParseFlag(value));
  if (name == L"align") return Assign(align, ParseName(value, kAligns));
  if (name == L"valign") return Assign(valign, ParseName(value, kValigns));
  if (name == L"padding") return Assign(padding, ParseRect(value));
  return false;
}

void Look::PaintBackground(const Painter& painter, const RECT& rect, const State& state) const {
  const PixColor fill = background.For(state);
  painter.FillGradient(rect, radius, fill, gradient.value_or(fill));
}

void Look::PaintImage(const Painter& painter, const RECT& rect, const State& state) const {
  IWkImage* picture = image.For(state);
  if (!picture) return;
  if (!fit && tint.For(state) == 0) {
    picture->DrawTo(painter.Canvas(), rect);
  } else {
    painter.DrawPicture(TextureOf(picture), rect, fit.value_or(WkDrawMode::Stretch), tint.For(state));
  }
}

void Look::PaintBorder(const Painter& painter, const RECT& rect, const State& state) const {
  painter.StrokeRounded(rect, radius, borderWidth, border.For(state), dashed);
}

}  // namespace wk
