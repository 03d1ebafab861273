// Connectors that find out whether a proxy server works, by going through its protocol. They never block, and call
// their sink through the message loop of the thread that started them.
#pragma once

#include <sharekit/clock.h>
#include <sharekit/data_bag.h>

#include <optional>

enum class ProxyType : BYTE { None = 0, Socks5 = 1, Http = 4, System = 5 };

// The bag that describes a proxy. Credentials are optional.
namespace ProxySetting {
inline constexpr Key<ProxyType> kType{L"cProxy_Type"};
inline constexpr Key<CZvStringW> kAddress{L"strProxy_Address"};
inline constexpr Key<WORD> kPort{L"wProxy_Port"};
inline constexpr Key<CZvStringW> kUser{L"strProxy_User"};
inline constexpr Key<CZvBuffer> kPassword{L"bufProxy_Password"};  // UTF-8.
}  // namespace ProxySetting

namespace ConnectTarget {
// A name or an address, as UTF-16 without a terminator. One that names its port as well, as "127.0.0.1:8080" does,
// is reached there and not at kPort.
inline constexpr Key<CZvBuffer> kHost{L"bufIP"};
inline constexpr Key<WORD> kPort{L"wPort"};
inline constexpr Key<WORD> kCombine{L"bCombine"};  // Concerns the data of a connection; a test sends none.
}  // namespace ConnectTarget

// The local ports to choose from, both included.
namespace BindRange {
inline constexpr Key<WORD> kFrom{L"wPortFrom"};
inline constexpr Key<WORD> kTo{L"wPortTo"};
}  // namespace BindRange

enum class ProxyError : DWORD { None = 0, Unreachable, Unauthorized, Refused, BadAnswer, NoLocalPort, TimedOut };

inline constexpr ZvClock::duration kProxyTimeout = 15s;

struct IZvConnectTCPSink : IUnknown {
  STDMETHOD(OnConnect)(ProxyError error) = 0;
};
COM_UUID(IZvConnectTCPSink, "5b0c7e52-3a41-4f6d-9d28-61c4e07ab360");

// Opens a tunnel with HTTP CONNECT. The sink hears the outcome once, unless Close comes first.
struct IZvConnectTCP : IUnknown {
  STDMETHOD(SetProxy)(IZvData* setting) = 0;
  STDMETHOD(Connect)(IZvData* target) = 0;
  STDMETHOD(Close)() = 0;
  STDMETHOD(SetSink)(IZvConnectTCPSink* sink) = 0;
  STDMETHOD(RemoveSink)(IZvConnectTCPSink* sink) = 0;
};
COM_UUID(IZvConnectTCP, "5b0c7e52-3a41-4f6d-9d28-61c4e07ab361");

struct IZvUDPSink : IUnknown {
  STDMETHOD(OnBind)(ProxyError error) = 0;
};
COM_UUID(IZvUDPSink, "5b0c7e52-3a41-4f6d-9d28-61c4e07ab362");

// Binds a local port and has it relayed with SOCKS5 UDP ASSOCIATE; otherwise as IZvConnectTCP.
struct IZvUDP : IUnknown {
  STDMETHOD(SetProxy)(IZvData* setting) = 0;
  STDMETHOD(Bind)(IZvData* range) = 0;
  STDMETHOD(Close)() = 0;
  STDMETHOD(SetSink)(IZvUDPSink* sink) = 0;
  STDMETHOD(RemoveSink)(IZvUDPSink* sink) = 0;
};
COM_UUID(IZvUDP, "5b0c7e52-3a41-4f6d-9d28-61c4e07ab363");

namespace Util::Network {

// Empty for any type but Http, and any but Socks5.
SHAREKIT_API CComPtr<IZvConnectTCP> CreateConnectTCPForProxyValidate(ProxyType type);
SHAREKIT_API CComPtr<IZvUDP> CreateUDPForProxyValidate(ProxyType type);

// Puts the proxy of the user's Internet settings into the bag and gives its type: None when they name only proxies
// that cannot carry our traffic, and nothing when they name no proxy.
SHAREKIT_API std::optional<ProxyType> GetIEProxySetting(const DataBag& setting);

}  // namespace Util::Network
