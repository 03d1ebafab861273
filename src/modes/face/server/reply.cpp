#include "modes/face/server/reply.h"

#include <json/json.h>
#include <sharekit/convert.h>

namespace {

Json::Value ReadMember(std::string_view text, const char* key) {
  try {
    Json::Value root;
    if (Json::Reader().parse(std::string(text.substr(0, text.find('\0'))), root, true) && root.isObject()) {
      return root[key];
    }
  } catch (const Json::Exception&) {
    // The reader throws at a text that is nested too deeply, which is as unreadable as any other broken one.
  }
  return {};
}

}  // namespace

int GetJsonInt(std::string_view text, const char* key) {
  const Json::Value member = ReadMember(text, key);
  return member.isInt() ? member.asInt() : kNoJsonInt;
}

CZvStringW GetJsonString(std::string_view text, const char* key) {
  const Json::Value member = ReadMember(text, key);
  const Json::Value& value = member.isArray() ? member[0] : member;
  if (!value.isString()) return {};
  return Util::Convert::Utf8ToWS(value.asCString());
}
