// Reads the skin's XML files, and reports what is wrong with them.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "layout/theme.h"

namespace wk {

// Empty on success, and otherwise what went wrong.
std::wstring ReadXml(const std::wstring& file, pugi::xml_document& document);

std::wstring TagOf(pugi::xml_node node);
std::wstring AttributeOf(pugi::xml_node node, const char* name);
std::vector<Attribute> AttributesOf(pugi::xml_node node);

void LogSkinFault(std::wstring_view where, std::wstring_view fault);

}  // namespace wk
