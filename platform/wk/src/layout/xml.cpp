#include "layout/xml.h"

#include <sharekit/convert.h>
#include <sharekit/file.h>
#include <sharekit/log.h>

namespace wk {

using Util::Convert::Utf8ToWS;

std::wstring ReadXml(const std::wstring& file, pugi::xml_document& document) {
  const std::optional<CZvBuffer> bytes = FS::ReadAll(file);
  if (!bytes) return L"the file cannot be read";
  const pugi::xml_parse_result parsed = document.load_buffer(bytes->GetData(), bytes->GetSize());
  return parsed ? L"" : Format(L"%s at byte %d", Utf8ToWS(parsed.description()), static_cast<int>(parsed.offset));
}

std::wstring TagOf(pugi::xml_node node) { return Utf8ToWS(node.name()); }

std::wstring AttributeOf(pugi::xml_node node, const char* name) { return Utf8ToWS(node.attribute(name).value()); }

std::vector<Attribute> AttributesOf(pugi::xml_node node) {
  std::vector<Attribute> attributes;
  for (const pugi::xml_attribute each : node.attributes()) {
    attributes.push_back({Utf8ToWS(each.name()), Utf8ToWS(each.value())});
  }
  return attributes;
}

void LogSkinFault(std::wstring_view where, std::wstring_view fault) {
  ZvLog::Write(L"Wk", std::wstring(where).append(L": ").append(fault));
}

}  // namespace wk
