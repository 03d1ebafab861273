#include "host/network/net_setting_service.h"

#include <sharekit/convert.h>
#include <sharekit/core.h>
#include <signdeck/config_service.h>
#include <signdeck/proxy_validate_mgr.h>
#include <wk/wk.h>

#include <memory>

#include "host/client/event_listener.h"
#include "host/client/find_control.h"
#include "host/core/texts.h"

namespace host {
namespace {

constexpr wchar_t kSection[] = L"Network";
constexpr wchar_t kNode[] = L"Proxy";

constexpr std::pair<ProxyType, LPCWSTR> kTypeButtons[] = {
    {ProxyType::None, L"None"}, {ProxyType::Http, L"Http"}, {ProxyType::Socks5, L"Socks5"}};

DataBag OpenSettings() {
  DataBag section;
  if (const auto config = QueryPlatformService<IZvConfigService>()) config->OpenSection(kSection, &section);
  return section.CreateChild(kNode);
}

// What the form still lacks to name a proxy, as the key of a text that asks for it; null when it lacks nothing.
LPCWSTR FindGap(const CZvStringW& address, const CZvStringW& port) {
  if (address.empty()) return port.empty() ? L"HostProxy_NoAddressNoPort" : L"HostProxy_NoAddress";
  if (port.empty()) return L"HostProxy_NoPort";
  const auto number = Util::Convert::StringToDWord(port);
  return number && *number >= 1 && *number <= MAXWORD ? nullptr : L"HostProxy_PortRange";
}

// What the verdict line says beside its text.
enum class Verdict { Note, Works, Fails };

// The controls hold the settings, so this is made anew whenever it is needed. Copies of one form share whether it has
// a test running.
class ProxyForm {
 public:
  explicit ProxyForm(IWkElement* element) : m_element(element) {}

  bool IsWhole() const { return m_type && m_address && m_port && m_test; }

  void Show(const DataBag& settings) const {
    for (const auto& [type, button] : kTypeButtons) {
      if (type == settings.Get(ProxySetting::kType)) m_type->SetSelectedItem(button);
    }
    const WORD port = settings.Get(ProxySetting::kPort);
    m_address->SetText(settings.Get(ProxySetting::kAddress).c_str());
    m_port->SetText(port == 0 ? L"" : std::to_wstring(port).c_str());
    Refresh();
  }

  // A port that is no port reads as 0.
  DataBag Read() const {
    const DWORD port = Util::Convert::StringToDWord(PortText()).value_or(0);
    const DataBag settings = DataBag::Create()
                                 .Set(ProxySetting::kAddress, AddressText())
                                 .Set(ProxySetting::kPort, port <= MAXWORD ? static_cast<WORD>(port) : 0);
    for (const auto& [type, button] : kTypeButtons) {
      if (ReadText(m_type, &IWkRadioGroup::GetSelectedItem) == button) settings.Set(ProxySetting::kType, type);
    }
    return settings;
  }

  void ListenToUser() const {
    const auto changed = [form = *this](const DataBag&) {
      form.Refresh();
      CComQIPtr<IWkEventSource>(form.m_element)->RaiseEvent(kNetSettingChanged, nullptr);
    };
    Listen(m_type, WkEvent::kCheckChanged, changed);
    Listen(m_address, WkEvent::kEditChanged, changed);
    Listen(m_port, WkEvent::kEditChanged, changed);
    Listen(m_test, WkEvent::kClick, [form = *this](const DataBag&) { form.Test(); });
  }

  void ShowVerdict(LPCWSTR key, Verdict verdict = Verdict::Note) const {
    SetLabel(m_element, L"Verdict", key ? LoadText(key) : CZvStringW());
    for (const auto& [shown, icon] : {std::pair{Verdict::Works, L"Works"}, {Verdict::Fails, L"Fails"}}) {
      if (const auto picture = Find<IWkWin>(m_element, icon)) picture->SetHidden(verdict != shown);
    }
  }

  // Only a verdict on the values that were tested is shown.
  void EndTest(bool works, const CZvBuffer& tested) const {
    *m_testing = false;
    Refresh();
    if (Read().ToBuffer() != tested) return;
    works ? ShowVerdict(L"HostProxy_Works", Verdict::Works) : ShowVerdict(L"HostProxy_Fails", Verdict::Fails);
  }

  // What the form lacks to name the proxy that it asks for; null when it lacks nothing.
  LPCWSTR Gap() const { return UsesProxy() ? FindGap(AddressText(), PortText()) : nullptr; }

 private:
  CZvStringW AddressText() const { return Trim(ReadText(m_address, &IWkEdit::GetText)); }
  CZvStringW PortText() const { return Trim(ReadText(m_port, &IWkEdit::GetText)); }
  bool UsesProxy() const { return Read().Get(ProxySetting::kType) != ProxyType::None; }

  // The card's OK and Test wait for a whole form, and the verdict line says what is missing. Test waits for the
  // verdict on the last test as well.
  void Refresh() const {
    const bool usesProxy = UsesProxy();
    m_address->EnableWindow(usesProxy);
    m_port->EnableWindow(usesProxy);
    const LPCWSTR gap = Gap();
    m_test->EnableWindow(usesProxy && !gap && !*m_testing);
    if (m_ok) m_ok->EnableWindow(!gap);
    ShowVerdict(gap);
  }

  void Test() const;

  static CComPtr<IWkWin> FindCardOk(IWkElement* element) {
    CComPtr<IWkElement> card;
    if (element) element->GetParent(&card);
    return Find<IWkWin>(card, L"Btn_OK");
  }

  CComPtr<IWkElement> m_element;
  CComPtr<IWkRadioGroup> m_type = Find<IWkRadioGroup>(m_element, L"Type");
  CComPtr<IWkEdit> m_address = Find<IWkEdit>(m_element, L"Address");
  CComPtr<IWkEdit> m_port = Find<IWkEdit>(m_element, L"Port");
  CComPtr<IWkButton> m_test = Find<IWkButton>(m_element, L"Test");
  CComPtr<IWkWin> m_ok = FindCardOk(m_element);
  std::shared_ptr<bool> m_testing = std::make_shared<bool>(false);
};

class TestListener : public CComObjectRoot<>, public IProxyTestListener {
 public:
  using Interfaces = InterfaceMap<IProxyTestListener>;

  explicit TestListener(ProxyForm form) : m_form(std::move(form)) {}

  STDMETHODIMP OnProxyTestResult(ProxyTestResult code, int) override {
    m_form.EndTest(code == ProxyTestResult::ProxyTestSuccess, m_tested);
    return S_OK;
  }

 private:
  ProxyForm m_form;
  CZvBuffer m_tested = m_form.Read().ToBuffer();
};

void ProxyForm::Test() const {
  if (const LPCWSTR gap = Gap()) return ShowVerdict(gap);
  const DataBag settings = Read();
  const auto tester = QueryPlatformService<IProxyValidateMgr>();
  const bool started = tester && SUCCEEDED(tester->StartTest(settings, CreateComObject<TestListener>(*this)));
  *m_testing = started;
  Refresh();
  ShowVerdict(started ? L"HostProxy_Testing" : L"HostProxy_NotStarted");
}

}  // namespace

STDMETHODIMP NetSettingService::CreateSettingElement(LPCWSTR name, IWkElement* parent, IWkElement** element, IZvData*) {
  CComPtr<IWkElement> created;
  Util::Wk::RawCreateWkElementByXtml(L"platformxtml:Host\\NetSetting.xml|NetSetting", &created, parent, L"");
  const ProxyForm form(created);
  if (!form.IsWhole()) return E_FAIL;

  CComQIPtr<IWkWin>(created)->SetName(name);
  form.Show(OpenSettings());
  form.ListenToUser();
  return created.CopyTo(element);
}

STDMETHODIMP NetSettingService::ApplySettings(IWkElement* element) {
  const ProxyForm form(element);
  const auto config = QueryPlatformService<IZvConfigService>();
  if (!form.IsWhole() || !config) return E_FAIL;
  // The card's OK waits for a whole form, but the card is not ours: a proxy without its address or port is never kept.
  if (form.Gap()) return E_INVALIDARG;
  form.Read()->CopyTo(OpenSettings());
  return config->SaveSection(kSection);
}

}  // namespace host
