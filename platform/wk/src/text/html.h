// Reads a web page as far as a text with links can show it.
#pragma once

#include "text/markup.h"

namespace wk {

// Blocks become lines, and an anchor becomes a link whose label is its address. Scripts, styles and the title are left
// out, and so are all other tags.
RichString ParseHtml(std::wstring_view html);

}  // namespace wk
