#include "framework/tile_hover.h"

#include "framework/controls.h"
#include "services/resources.h"

namespace {

bool Holds(const TileHover::Elements& elements, IWkElement* element) {
  return element && std::ranges::any_of(elements, [&](IWkElement* held) { return IsSameObject(held, element); });
}

CComPtr<IWkElement> ElementUnderPointer(IWkElement* inWindow) {
  CComPtr<IWkWin> window;
  CallIfPresent(CComQIPtr<IWkFrame>(inWindow), &IWkFrame::GetWindow, &window);

  CComPtr<IWkElement> element;
  if (POINT pointer; window && GetCursorPos(&pointer)) Util::Wk::TopFrameFromPoint(window, pointer, &element);
  return element;
}

void ShowPictureOn(IWkWin* shown, LPCWSTR picture, IWkWin* cleared) {
  CallIfPresent(cleared, &IWkWin::SetBkImage, nullptr);
  CallIfPresent(shown, &IWkWin::SetBkImage, CreateWkImage(GetResPath() + picture));
}

}  // namespace

std::optional<size_t> TileHover::OnMouseEnter(IWkElement* sender) const {
  const auto index = TileOf(sender);
  if (!index) return std::nullopt;
  ShowPictureOn(m_tiles[*index].border, L"\\Signdeck\\login_head_bkg_highlight.wkt", m_tiles[*index].background);
  return index;
}

std::optional<size_t> TileHover::OnMouseLeave(IWkElement* sender) const {
  const auto index = TileOf(sender);
  if (!index || Holds(m_tiles[*index].parts, ElementUnderPointer(sender))) return std::nullopt;
  ShowPictureOn(m_tiles[*index].background, L"\\Signdeck2\\picture.wkt", m_tiles[*index].border);
  return index;
}

std::optional<size_t> TileHover::TileOf(IWkElement* element) const {
  for (size_t index = 0; index < m_tiles.size(); ++index) {
    if (Holds(m_tiles[index].parts, element) || Holds(m_tiles[index].fringe, element)) return index;
  }
  return std::nullopt;
}
