#include "paint/font.h"

#include <pixkit/pixkit.h>

#include <algorithm>

namespace wk {
namespace {

// The first two have the same metrics, which the layouts are drawn for.
constexpr const wchar_t* kDefaultFaces[] = {L"Arial", L"Liberation Sans", L"Tahoma"};
constexpr size_t kMaxCachedMasks = 256;
constexpr int kMaxMaskWidth = 8192;
// A long text is set in strips of this width, since no canvas is wide enough for all of its samples.
constexpr int kStripWidth = 1024;

// At the sizes that windows use, GDI snaps glyphs to whole pixels, may not smooth them at all, and measures other
// advances than it draws. So text is set this many times too large and then averaged down.
constexpr int kOversampling = 4;

constexpr int ToPixels(int samples) { return (samples + kOversampling / 2) / kOversampling; }

int Average(const TextureLock& samples, int x, int y) {
  int sum = 0;
  for (int line = 0; line < kOversampling; ++line) {
    const uint32_t* row = samples.Row(y * kOversampling + line) + x * kOversampling;
    for (int column = 0; column < kOversampling; ++column) sum += GetGValue(row[column]);
  }
  return sum / (kOversampling * kOversampling);
}

// Thin strokes that straddle two pixels would look faint, so partial coverage is deepened a little.
constexpr BYTE Deepen(int coverage) { return coverage + coverage * (255 - coverage) / 640; }

class SelectedFont {
 public:
  SelectedFont(HDC dc, HFONT font) : m_dc(dc), m_previous(SelectObject(dc, font)) {}
  ~SelectedFont() { SelectObject(m_dc, m_previous); }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

  operator HDC() const { return m_dc; }

 private:
  HDC m_dc;
  HGDIOBJ m_previous;
};

HDC MeasuringDC() {
  static const UniqueCanvas canvas(CreateCanvas(1, 1, kPixCanvasDevice));
  return GetCanvasDC(canvas.get());
}

int CALLBACK StopAtFirstFont(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) noexcept {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool IsInstalled(std::wstring_view face) {
  LOGFONTW wanted{.lfCharSet = DEFAULT_CHARSET};
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  if (!face.empty()) EnumFontFamiliesExW(MeasuringDC(), &wanted, StopAtFirstFont, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

const wchar_t* DefaultFace() {
  static const auto installed = std::ranges::find_if(kDefaultFaces, IsInstalled);
  return installed == std::end(kDefaultFaces) ? L"MS Shell Dlg" : *installed;
}

}  // namespace

const Font& Font::Get(const FontDescription& description) {
  static std::map<FontDescription, Font> fonts;
  return fonts.try_emplace(description, description).first->second;
}

Font::Font(const FontDescription& description)
    : m_font(CreateFontW(-description.pixels * kOversampling, 0, 0, 0, description.bold ? FW_BOLD : FW_NORMAL, FALSE,
                         FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                         VARIABLE_PITCH | FF_SWISS,
                         IsInstalled(description.face) ? description.face.c_str() : DefaultFace())) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(SelectedFont(MeasuringDC(), Handle()), &metrics);
  m_ascent = ToPixels(metrics.tmAscent);
  m_height = m_ascent + ToPixels(metrics.tmDescent);
}

int Font::Width(std::wstring_view text) const { return Boundaries(text).back(); }

std::vector<int> Font::Boundaries(std::wstring_view text) const {
  std::vector<int> boundaries(text.size() + 1);
  SIZE extent;
  if (!text.empty()) {
    GetTextExtentExPointW(SelectedFont(MeasuringDC(), Handle()), text.data(), text.size(), 0, nullptr, &boundaries[1],
                          &extent);
  }
  std::ranges::transform(boundaries, boundaries.begin(), ToPixels);
  return boundaries;
}

std::wstring Font::Shorten(std::wstring_view text, int width) const {
  constexpr std::wstring_view kEllipsis = L"\u2026";
  const std::vector<int> boundaries = Boundaries(text);
  if (boundaries.back() <= width) return std::wstring(text);
  size_t length =
      std::upper_bound(boundaries.begin() + 1, boundaries.end(), width - Width(kEllipsis)) - (boundaries.begin() + 1);
  if (length > 0 && IS_HIGH_SURROGATE(text[length - 1])) --length;
  return std::wstring(text.substr(0, length)).append(kEllipsis);
}

const TextMask& Font::Mask(std::wstring_view text) const {
  if (const auto cached = m_masks.find(text); cached != m_masks.end()) return cached->second;
  if (m_masks.size() >= kMaxCachedMasks) m_masks.clear();
  return m_masks.emplace(text, Render(text)).first->second;
}

TextMask Font::Render(std::wstring_view text) const {
  const SIZE size{std::min(Width(text) + 2 * TextMask::kOverhang, kMaxMaskWidth), m_height};
  const int stripWidth = std::min<int>(size.cx, kStripWidth);
  const UniqueCanvas canvas(CreateCanvas(stripWidth * kOversampling, size.cy * kOversampling, kPixCanvasDevice));
  if (!canvas) return {};

  const SelectedFont dc(GetCanvasDC(canvas.get()), Handle());
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_BASELINE);

  TextMask mask{size, std::vector<BYTE>(size.cx * size.cy)};
  for (int left = 0; left < size.cx; left += stripWidth) {
    if (left > 0) ClearCanvas(canvas.get());
    ExtTextOutW(dc, (TextMask::kOverhang - left) * kOversampling, m_ascent * kOversampling, 0, nullptr, text.data(),
                text.size(), nullptr);
    const TextureLock samples(UniqueTexture(GetTexture(canvas.get())).get());
    const int width = std::min<int>(stripWidth, size.cx - left);
    for (int y = 0; y < size.cy; ++y) {
      for (int x = 0; x < width; ++x) mask.coverage[y * size.cx + left + x] = Deepen(Average(samples, x, y));
    }
  }
  return mask;
}

}  // namespace wk
