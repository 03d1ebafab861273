#include <sharekit/convert.h>
#include <sharekit/handle.h>
#include <sharekit/proxy.h>

#include <winhttp.h>

namespace {

struct ProxyKind {
  std::wstring_view scheme;
  ProxyType type;
  WORD defaultPort;
};

// The list is one "host:port" for everything, or entries such as "https=host:port;socks=host:port". Best first.
constexpr ProxyKind kKinds[] = {{L"https=", ProxyType::Http, 80},
                                {L"", ProxyType::Http, 80},
                                {L"http=", ProxyType::Http, 80},
                                {L"socks=", ProxyType::Socks5, 1080}};

CZvStringW ReadProxyList() {
  WINHTTP_CURRENT_USER_IE_PROXY_CONFIG config{};
  if (!WinHttpGetIEProxyConfigForCurrentUser(&config)) return {};
  const ScopeExit release([&] {
    for (const LPWSTR text : {config.lpszAutoConfigUrl, config.lpszProxy, config.lpszProxyBypass}) GlobalFree(text);
  });
  return Trim(AsView(config.lpszProxy));
}

void SetServer(const DataBag& setting, const ProxyKind& kind, std::wstring_view server) {
  if (const size_t slashes = server.find(L"//"); slashes != server.npos) server.remove_prefix(slashes + 2);
  const size_t colon = server.rfind(L':');
  const auto port = colon == server.npos ? std::nullopt : Util::Convert::StringToDWord(server.substr(colon + 1));
  setting.Set(ProxySetting::kType, kind.type)
      .Set(ProxySetting::kAddress, CZvStringW(server.substr(0, colon)))
      .Set(ProxySetting::kPort, static_cast<WORD>(port.value_or(kind.defaultPort)));
}

}  // namespace

std::optional<ProxyType> Util::Network::GetIEProxySetting(const DataBag& setting) {
  const CZvStringW list = ToLower(ReadProxyList());
  if (list.empty()) return std::nullopt;

  for (const ProxyKind& kind : kKinds) {
    for (const std::wstring_view entry : Split(list, L';')) {
      if (!entry.starts_with(kind.scheme)) continue;
      const std::wstring_view server = entry.substr(kind.scheme.size());
      if (server.empty() || Contains(server, L"=")) continue;
      SetServer(setting, kind, server);
      return kind.type;
    }
  }
  return ProxyType::None;
}
