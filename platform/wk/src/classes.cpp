#include "classes.h"

#include "controls/check_box.h"
#include "controls/edit.h"
#include "controls/flash.h"
#include "controls/main_frame.h"
#include "controls/picture.h"
#include "controls/scroll_view.h"
#include "controls/text.h"
#include "controls/web.h"
#include "layout/values.h"
#include "login/account_box.h"
#include "login/option_control.h"
#include "login/password_proxy.h"
#include "objects/animation.h"
#include "objects/image.h"
#include "objects/settings.h"

namespace wk {
namespace {

using ElementMaker = Ref<Element> (*)(std::wstring_view style);

template <class T>
Ref<Element> Make(std::wstring_view style) {
  return Ref<Element>(MakeElement<T>(style));
}

constexpr Named<ElementMaker> kTags[] = {
    {L"Frame", Make<Frame>},
    {L"MainFrame", Make<MainFrame>},
    {L"Button", Make<Button>},
    {L"CheckBox", Make<CheckBox>},
    {L"Radio", Make<RadioButton>},
    {L"RadioGroup", Make<RadioGroup>},
    {L"Label", Make<Label>},
    {L"RichText", Make<RichText>},
    {L"Link", Make<Link>},
    {L"Edit", Make<Edit>},
    {L"Image", Make<Picture>},
    {L"ScrollView", Make<ScrollView>},
    {L"Flash", Make<Flash>},
    {L"ComboBox", Make<AccountBox>},
    {L"SafeEdit", Make<SafeEdit>},
    {L"PwdCtrl", Make<PasswordControl>},
    {L"PwdProxy", Make<PasswordProxy>},
    {L"OptionCtrl", Make<OptionControl>},
    {L"StatusButton", Make<StatusButton>},
    {L"Web", Make<Web>},
};

struct Class {
  const CLSID& id;
  HRESULT (*create)(IUnknown* outer, REFIID interfaceId, void** object);
};

const Class kClasses[] = {
    {__uuidof(IWkFrame), CreateComInstance<Frame>},
    {__uuidof(IWkWin), CreateComInstance<Frame>},
    {__uuidof(IWkMainFrame), CreateComInstance<MainFrame>},
    {__uuidof(IWkButton), CreateComInstance<Button>},
    {__uuidof(IWkAccountItem), CreateComInstance<AccountItem>},
    {__uuidof(IWkImage), CreateComInstance<Image>},
    {__uuidof(IWkFont), CreateComInstance<FontObject>},
    {__uuidof(IWkLinkItem), CreateComInstance<LinkItem>},
    {__uuidof(IWkRenderObject), CreateComInstance<RenderObject>},
    {__uuidof(IWkAlphaAnimation), CreateComInstance<AlphaAnimation>},
    {__uuidof(IWkMoveAnimation), CreateComInstance<MoveAnimation>},
};

}  // namespace

Ref<Element> CreateElement(std::wstring_view tag) {
  const std::optional<ElementMaker> make = ParseName(tag, kTags);
  return make ? (*make)(tag) : nullptr;
}

HRESULT CreateOwnObject(REFCLSID classId, REFIID interfaceId, void** object) {
  for (const auto& [id, create] : kClasses) {
    if (id == classId) return create(nullptr, interfaceId, object);
  }
  return REGDB_E_CLASSNOTREG;
}

}  // namespace wk
