#include "layout/loader.h"

#include <sharekit/file.h>
#include <wk/wk.h>

#include <algorithm>

#include "classes.h"
#include "layout/xml.h"

namespace wk {
namespace {

constexpr int kMaxDepth = 32;
constexpr int kMaxElements = 2000;

// Elements that are made and dressed but not open yet, so that a fault further on leaves nothing to undo.
struct Draft {
  Ref<Element> element;
  std::vector<Draft> children;
};

class Drafter {
 public:
  std::optional<Draft> Read(pugi::xml_node node, Element* existing, int depth = 0) {
    if (depth > kMaxDepth || ++m_elements > kMaxElements) return Fail(node, L"the layout is too large");
    Draft draft{existing ? Ref<Element>(existing) : Create(node)};
    if (!draft.element) return Fail(node, L"no such element");

    std::vector<Attribute> attributes = AttributesOf(node);
    std::ranges::stable_partition(attributes, [](const Attribute& each) { return each.name == L"style"; });
    for (const auto& [name, value] : attributes) {
      if (name != L"clsid" && !draft.element->SetAttribute(name, value)) {
        return Fail(node, L"cannot use " + name + L"=\"" + value + L"\"");
      }
    }

    for (const pugi::xml_node child : node.children()) {
      std::optional<Draft> childDraft = Read(child, nullptr, depth + 1);
      if (!childDraft) return std::nullopt;
      draft.children.push_back(*std::move(childDraft));
    }
    return draft;
  }

  const std::wstring& Fault() const { return m_fault; }

 private:
  static Ref<Element> Create(pugi::xml_node node) {
    if (!node.attribute("clsid")) return CreateElement(TagOf(node));
    CLSID classId;
    CComPtr<IWkElement> object;
    if (SUCCEEDED(IIDFromString(AttributeOf(node, "clsid").c_str(), &classId))) {
      Util::Wk::CreateObject(classId, IID_PPV_ARGS(&object));
    }
    const Ref<Element> element = Element::From(object);
    if (element) element->ApplyStyle(TagOf(node));
    return element;
  }

  std::nullopt_t Fail(pugi::xml_node node, const std::wstring& fault) {
    m_fault = L"<" + TagOf(node) + L" name=\"" + AttributeOf(node, "name") + L"\">: " + fault;
    return std::nullopt;
  }

  int m_elements = 0;
  std::wstring m_fault;
};

bool Open(const Draft& draft, Element* parent) {
  if (draft.element->IsOpen()) {
    draft.element->ShutChildren();
  } else if (!draft.element->Attach(parent)) {
    return false;
  }
  for (const Draft& child : draft.children) Open(child, draft.element);
  draft.element->FinishOpening();
  return true;
}

pugi::xml_node FindNode(const pugi::xml_document& document, std::wstring_view name) {
  return document.document_element().find_child([&](pugi::xml_node node) { return AttributeOf(node, "name") == name; });
}

}  // namespace

Ref<Element> LoadLayout(std::wstring_view path, const std::wstring& root, Element* parent, Element* existing) {
  const auto fail = [path](std::wstring_view fault) {
    LogSkinFault(path, fault);
    return Ref<Element>();
  };
  const size_t bar = path.rfind(L'|');
  if (bar == path.npos || bar + 1 == path.size()) return fail(L"the path names no node");

  const std::wstring folder = root.empty() ? L"platformxtml:" : root;
  theme::Load(folder);
  std::wstring file(path.substr(0, bar));
  if (file.find(L':') == file.npos) file = folder + L"\\" + file;

  pugi::xml_document document;
  if (const std::wstring fault = ReadXml(file, document); !fault.empty()) return fail(fault);
  const pugi::xml_node node = FindNode(document, path.substr(bar + 1));
  if (!node) return fail(L"the file has no such node");

  Drafter drafter;
  const std::optional<Draft> draft = drafter.Read(node, existing);
  if (!draft) return fail(drafter.Fault());
  return Open(*draft, parent) ? draft->element : fail(L"its parent is closed, or it got no window");
}

}  // namespace wk
