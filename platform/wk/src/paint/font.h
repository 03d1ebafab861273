// Fonts, and text as coverage masks. GDI would wipe out the alpha of what it draws on, so it only ever draws masks,
// and the painter blends those.
#pragma once

#include <sharekit/handle.h>

#include <compare>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

struct FontDescription {
  std::wstring face;  // a face that is not installed gives way to the default one
  int pixels = 12;
  bool bold = false;

  auto operator<=>(const FontDescription&) const = default;
};

struct TextMask {
  // Glyphs can reach beyond their advance, so a mask starts this far before the text and ends as far behind it.
  static constexpr int kOverhang = 2;

  SIZE size{};
  std::vector<BYTE> coverage;
};

class Font {
 public:
  // Fonts are shared, and live as long as the layer.
  static const Font& Get(const FontDescription& description);
  explicit Font(const FontDescription& description);

  int Height() const { return m_height; }
  int Ascent() const { return m_ascent; }
  int Width(std::wstring_view text) const;
  // The x of every boundary between characters, from 0 to the width: one more than the text is long.
  std::vector<int> Boundaries(std::wstring_view text) const;
  // The text, or as much of it as fits with an ellipsis behind it.
  std::wstring Shorten(std::wstring_view text, int width) const;
  // Valid until the next call.
  const TextMask& Mask(std::wstring_view text) const;

 private:
  HFONT Handle() const { return m_font.Get(); }
  TextMask Render(std::wstring_view text) const;

  UniqueGdiObject<HFONT> m_font;
  int m_height = 0;
  int m_ascent = 0;
  mutable std::map<std::wstring, TextMask, std::less<>> m_masks;
};

}  // namespace wk
