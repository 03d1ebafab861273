#include "layout/theme.h"

#include <sharekit/file.h>

#include <map>
#include <set>

#include "layout/values.h"
#include "layout/xml.h"

namespace wk::theme {
namespace {

constexpr int kMaxBaseDepth = 8;

struct Style {
  std::wstring base;
  std::vector<Attribute> attributes;
};

template <class T>
using ById = std::map<std::wstring, T, std::less<>>;

std::set<std::wstring> g_loadedFolders;
ById<std::wstring> g_colors;
ById<std::wstring> g_pictures;
ById<Style> g_styles;

template <class T>
std::optional<T> Find(const ById<T>& entries, std::wstring_view id) {
  const auto entry = entries.find(id);
  return entry == entries.end() ? std::nullopt : std::optional(entry->second);
}

Style ReadStyle(pugi::xml_node node) {
  Style style{AttributeOf(node, "base"), AttributesOf(node)};
  // A style builds on another through `base` alone, which cannot run in a circle unnoticed.
  std::erase_if(style.attributes, [](const Attribute& each) {
    return each.name == L"id" || each.name == L"base" || each.name == L"style";
  });
  return style;
}

void LoadFile(const std::wstring& file) {
  pugi::xml_document document;
  if (const std::wstring fault = ReadXml(file, document); !fault.empty()) return LogSkinFault(file, fault);

  for (const pugi::xml_node node : document.document_element().children()) {
    const std::wstring tag = TagOf(node);
    const std::wstring id = AttributeOf(node, "id");
    if (tag == L"Color") {
      g_colors[id] = AttributeOf(node, "value");
    } else if (tag == L"Picture") {
      g_pictures[id] = AttributeOf(node, "file");
    } else if (tag == L"Style") {
      g_styles[id] = ReadStyle(node);
    } else {
      LogSkinFault(file, L"unknown entry <" + tag + L">");
    }
  }
}

}  // namespace

void Load(const std::wstring& layoutRoot) {
  const std::wstring folder = FS::ConvertToPureFile(layoutRoot) + L"\\Theme";
  if (!g_loadedFolders.insert(folder).second) return;
  for (const std::wstring& file : FS::ListFiles(folder)) LoadFile(file);
}

std::optional<std::wstring> FindColor(std::wstring_view id) { return Find(g_colors, id); }

std::optional<std::wstring> FindPicture(std::wstring_view id) { return Find(g_pictures, id); }

std::optional<std::vector<Attribute>> FindStyle(std::wstring_view id) {
  std::vector<Attribute> attributes;
  for (int depth = 0; depth < kMaxBaseDepth; ++depth) {
    const auto entry = g_styles.find(id);
    if (entry == g_styles.end()) break;
    const Style& style = entry->second;
    attributes.insert(attributes.begin(), style.attributes.begin(), style.attributes.end());
    if (style.base.empty()) return attributes;
    id = style.base;
  }
  return std::nullopt;
}

PixColor Color(std::wstring_view id) { return ParseColor(std::wstring(L"@").append(id)).value_or(0); }

}  // namespace wk::theme
