#include <com/object.h>
#include <sharekit/convert.h>
#include <sharekit/network.h>
#include <sharekit/timer.h>

#include <algorithm>
#include <thread>

#include "net/proxy_protocols.h"

namespace {

// What a connector shares with its worker thread. The sockets close when both have let go.
struct Attempt {
  CZvStringW address;
  WORD port = 0;
  ProxyCredentials credentials;
  TcpStream stream;
  Socket datagrams;
};

template <class Interface, class Sink, auto OnOutcome>
class ProxyConnector : public CComObjectRoot<>, public Interface {
 public:
  using Interfaces = InterfaceMap<Interface>;

  void FinalRelease() { Close(); }

  STDMETHODIMP SetProxy(IZvData* setting) override {
    m_setting = setting;
    return setting ? S_OK : E_INVALIDARG;
  }

  STDMETHODIMP Close() override {
    m_timeout.Stop();
    m_report.reset();
    if (const auto attempt = std::exchange(m_attempt, nullptr)) attempt->stream.Interrupt();
    return S_OK;
  }

  STDMETHODIMP SetSink(Sink* sink) override {
    m_sink = sink;
    return S_OK;
  }

  STDMETHODIMP RemoveSink(Sink* sink) override {
    if (m_sink != sink) return S_FALSE;
    m_sink.Reset();
    return S_OK;
  }

 protected:
  // The handshake runs on a worker thread, once the proxy is reached.
  HRESULT Start(const std::function<ProxyError(Attempt&)>& handshake) {
    using namespace ProxySetting;
    if (m_attempt) return E_UNEXPECTED;
    if (m_setting.Get(kAddress).empty() || m_setting.Get(kPort) == 0) return E_INVALIDARG;
    if (!Util::Network::InitNetwork()) return E_FAIL;

    m_attempt = std::make_shared<Attempt>();
    m_attempt->address = m_setting.Get(kAddress);
    m_attempt->port = m_setting.Get(kPort);
    m_attempt->credentials = {Util::Convert::Utf8FromWS(m_setting.Get(kUser)), m_setting.Get(kPassword)};
    m_report = std::make_shared<Report>([this](ProxyError error) { Finish(error); });
    m_timeout.SetTimeout(kProxyTimeout, [this] { Finish(ProxyError::TimedOut); });

    // Nobody waits for the thread, as looking up a name cannot be interrupted.
    std::thread([attempt = m_attempt, handshake, report = std::weak_ptr(m_report),
                 home = ThreadDispatcher()]() noexcept {
      const bool reached = attempt->stream.Connect(attempt->address, attempt->port);
      home.Post([report, error = reached ? handshake(*attempt) : ProxyError::Unreachable] {
        if (const auto wanted = report.lock()) (*wanted)(error);
      });
    }).detach();
    return S_OK;
  }

 private:
  using Report = std::function<void(ProxyError)>;

  void Finish(ProxyError error) {
    m_timeout.Stop();
    m_report.reset();
    if (error != ProxyError::None) Close();
    // The sink may remove itself and release this connector.
    if (const CComPtr<Sink> sink = m_sink) (sink.Get()->*OnOutcome)(error);
  }

  DataBag m_setting;
  CComPtr<Sink> m_sink;
  std::shared_ptr<Attempt> m_attempt;
  std::shared_ptr<Report> m_report;  // Exists while an outcome is awaited.
  ScopedTimer m_timeout;
};

// "name:port" and "[address]:port" name their port; a bare IPv6 address does not.
bool NamesPort(std::string_view host) {
  const size_t colon = host.rfind(':');
  if (colon == host.npos || colon + 1 == host.size()) return false;
  const std::string_view port = host.substr(colon + 1), name = host.substr(0, colon);
  return std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; }) &&
         (name.find(':') == name.npos || (name.starts_with('[') && name.ends_with(']')));
}

class HttpConnector : public ProxyConnector<IZvConnectTCP, IZvConnectTCPSink, &IZvConnectTCPSink::OnConnect> {
 public:
  STDMETHODIMP Connect(IZvData* data) override {
    const DataBag target = data;
    const CZvBuffer units = target.Get(ConnectTarget::kHost);
    const CZvStringA host =
        Util::Convert::Utf8FromWS({reinterpret_cast<LPCWSTR>(units.GetData()), units.GetSize() / sizeof(wchar_t)});
    if (host.empty() || host.find_first_of(" \r\n") != host.npos) return E_INVALIDARG;

    const CZvStringA authority = NamesPort(host) ? host : host + ':' + std::to_string(target.Get(ConnectTarget::kPort));
    return Start(
        [authority](Attempt& attempt) { return OpenHttpTunnel(attempt.stream, attempt.credentials, authority); });
  }
};

class Socks5Connector : public ProxyConnector<IZvUDP, IZvUDPSink, &IZvUDPSink::OnBind> {
 public:
  STDMETHODIMP Bind(IZvData* data) override {
    const DataBag range = data;
    return Start([from = range.Get(BindRange::kFrom), to = range.Get(BindRange::kTo)](Attempt& attempt) {
      attempt.datagrams = Socket(AF_INET, SOCK_DGRAM);
      for (int port = from; port <= to; ++port) {
        const sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(port)};
        if (bind(attempt.datagrams.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0) {
          return AssociateSocks5Udp(attempt.stream, attempt.credentials, port);
        }
      }
      return ProxyError::NoLocalPort;
    });
  }
};

}  // namespace

CComPtr<IZvConnectTCP> Util::Network::CreateConnectTCPForProxyValidate(ProxyType type) {
  if (type != ProxyType::Http) return {};
  return CreateComObject<HttpConnector>();
}

CComPtr<IZvUDP> Util::Network::CreateUDPForProxyValidate(ProxyType type) {
  if (type != ProxyType::Socks5) return {};
  return CreateComObject<Socks5Connector>();
}
