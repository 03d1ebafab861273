#include "services/proxy_validate_mgr.h"

#include "services/log.h"
#include "services/resources.h"

namespace {

constexpr WORD kTestPort = 443;
constexpr WORD kFirstLocalPort = 4000;
constexpr WORD kLastLocalPort = 6000;

void Log(LogFormat format, const auto&... args) { WriteLog(LogLevel::Detail, L"Network", format, args...); }

// Asks the system where the request says so, and then puts the system's server into the bag.
std::optional<ProxyType> ResolveType(ProxyType requested, const DataBag& proxy) {
  switch (requested) {
    case ProxyType::Http:
    case ProxyType::Socks5: return requested;
    case ProxyType::System: return Util::Network::GetIEProxySetting(proxy);
    default: return std::nullopt;
  }
}

}  // namespace

STDMETHODIMP CZvProxyValidateMgr::Initialize() {
  m_http.connector.Reset();
  m_socks5.connector.Reset();
  m_testing = false;
  return S_OK;
}

STDMETHODIMP CZvProxyValidateMgr::Uninitialize() {
  m_socks5.Stop();
  m_http.Stop();
  return S_OK;
}

STDMETHODIMP CZvProxyValidateMgr::StartTest(IZvData* request, IProxyTestListener* listener) {
  if (!request) return E_INVALIDARG;
  Log(L"Proxy testing start");
  if (m_testing) {
    Log(L"Proxy testing...return failed");
    return E_FAIL;
  }
  m_socks5.Stop();
  m_http.Stop();

  const DataBag proxy = DataBag(request).Clone();
  const auto requested = proxy.Find(ProxySetting::kType);
  if (!requested) return E_FAIL;
  const auto type = ResolveType(*requested, proxy);
  if (!type) return E_NOTIMPL;

  if (listener && std::ranges::count(m_listeners, listener, &CComPtr<IProxyTestListener>::Get) == 0) {
    m_listeners.push_back(listener);
  }
  const bool started =
      type == ProxyType::Http ? StartHttpTest(proxy) : type == ProxyType::Socks5 && StartSocks5Test(proxy);
  Log(L"\tProxy testing return result %d", started);
  return started ? S_OK : E_FAIL;
}

bool CZvProxyValidateMgr::StartHttpTest(const DataBag& proxy) {
  Log(L"Http Proxy testing start");
  const DataBag target = DataBag::Create()
                             .Set(ConnectTarget::kHost, CZvBuffer(AsBytes(LoadPlatformString(L"HttpProxyTestUrl"))))
                             .Set(ConnectTarget::kPort, kTestPort)
                             .Set(ConnectTarget::kCombine, 0);
  m_http.connector = Util::Network::CreateConnectTCPForProxyValidate(ProxyType::Http);
  return Start(m_http, proxy, &IZvConnectTCP::Connect, target);
}

bool CZvProxyValidateMgr::StartSocks5Test(const DataBag& proxy) {
  Log(L"Socks5 Proxy testing start");
  const DataBag range = DataBag::Create().Set(BindRange::kFrom, kFirstLocalPort).Set(BindRange::kTo, kLastLocalPort);
  m_socks5.connector = Util::Network::CreateUDPForProxyValidate(ProxyType::Socks5);
  return Start(m_socks5, proxy, &IZvUDP::Bind, range);
}

void CZvProxyValidateMgr::OnHttpProxyConnected(ProxyError error) {
  Log(L"Http Proxy Connected");
  Complete(m_http, error);
}

void CZvProxyValidateMgr::OnSocks5ProxyBound(ProxyError error) {
  Log(L"Socks5 Proxy Binded");
  Complete(m_socks5, error);
}

template <class Connector, class Sink, class Begin>
bool CZvProxyValidateMgr::Start(Test<Connector, Sink>& test, const DataBag& proxy, Begin begin,
                                const DataBag& argument) {
  if (!test.connector) return false;
  test.connector->SetProxy(proxy);
  test.connector->SetSink(test.sink.Get());
  m_testing = true;
  if (SUCCEEDED((test.connector.Get()->*begin)(argument))) return true;

  m_testing = false;
  test.Stop();
  return false;
}

template <class Connector, class Sink>
void CZvProxyValidateMgr::Complete(Test<Connector, Sink>& test, ProxyError error) {
  m_testing = false;
  test.connector->Close();
  test.connector->RemoveSink(test.sink.Get());

  // The list is taken first: a listener may start the next test, or release this object.
  const bool works = error == ProxyError::None;
  for (const auto& listener : std::exchange(m_listeners, {})) {
    listener->OnProxyTestResult(works ? ProxyTestResult::ProxyTestSuccess : ProxyTestResult::ProxyTestFailure, 0);
  }
  Log(works ? L"Proxy Test Callback OK" : L"Proxy Test Callback Fail");
}
