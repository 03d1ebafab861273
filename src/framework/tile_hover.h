// Lights up the account tile that the pointer is over. A tile is several elements, and stays lit while the pointer
// moves from one of them to another.
#pragma once

#include <com/ptr.h>
#include <wk/frame.h>

#include <optional>
#include <vector>

class TileHover {
 public:
  using Elements = std::vector<CComPtr<IWkElement>>;

  // Any of the elements may be null.
  struct Tile {
    CComPtr<IWkWin> background;  // Has a picture while the tile is not lit.
    CComPtr<IWkWin> border;      // Has one while it is.
    Elements parts;
    Elements fringe;  // These light the tile too, but do not keep it lit.
  };

  void Add(Tile tile) { m_tiles.push_back(std::move(tile)); }

  // For WkMessage::MouseEnter and MouseLeave. Each gives the index of the tile that it lit or put out.
  std::optional<size_t> OnMouseEnter(IWkElement* sender) const;
  std::optional<size_t> OnMouseLeave(IWkElement* sender) const;

 private:
  std::optional<size_t> TileOf(IWkElement* element) const;

  std::vector<Tile> m_tiles;
};
