// The skin's named colours, pictures and styles.
#pragma once

#include <pixkit/pixkit.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

struct Attribute {
  std::wstring name;
  std::wstring value;
};

namespace theme {

// Reads the Theme folder of a layout root, the first time that root is named.
void Load(const std::wstring& layoutRoot);

// The value as the theme writes it, or nothing.
std::optional<std::wstring> FindColor(std::wstring_view id);
std::optional<std::wstring> FindPicture(std::wstring_view id);
// Those of its base styles come first.
std::optional<std::vector<Attribute>> FindStyle(std::wstring_view id);

// Transparent for an id that the theme lacks.
PixColor Color(std::wstring_view id);

}  // namespace theme
}  // namespace wk
