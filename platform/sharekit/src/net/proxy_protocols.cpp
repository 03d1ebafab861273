#include "net/proxy_protocols.h"

#include <sharekit/secret.h>

#include <wincrypt.h>

#include <array>

namespace {

namespace Socks {
constexpr BYTE kVersion = 5;
constexpr BYTE kNoAuthentication = 0;
constexpr BYTE kPasswordAuthentication = 2;
constexpr BYTE kPasswordVersion = 1;
constexpr BYTE kUdpAssociate = 3;
constexpr BYTE kIPv4 = 1;
constexpr BYTE kSucceeded = 0;
}  // namespace Socks

CZvBuffer Base64(ByteSpan bytes) {
  SecretVector<char> text(bytes.size() * 2 + 8);
  DWORD size = text.size();
  CryptBinaryToStringA(bytes.data(), bytes.size(), CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF, text.data(), &size);
  return CZvBuffer(AsBytes(std::string_view(text.data())));
}

// Byte by byte, since whatever follows the head belongs to the tunnel.
std::optional<std::string> ReceiveHttpHead(TcpStream& stream) {
  constexpr size_t kMaxSize = 16 * 1024;
  std::string head;
  while (!head.ends_with("\r\n\r\n") && !head.ends_with("\n\n")) {
    BYTE next;
    if (head.size() == kMaxSize || !stream.Receive({&next, 1})) return std::nullopt;
    head += static_cast<char>(next);
  }
  return head;
}

// Every SOCKS answer begins with a version and a byte that tells the outcome; this gives the latter.
std::optional<BYTE> Ask(TcpStream& proxy, ByteSpan request) {
  std::array<BYTE, 2> answer;
  if (!proxy.Send(request) || !proxy.Receive(answer) || answer[0] != request[0]) return std::nullopt;
  return answer[1];
}

ProxyError Authenticate(TcpStream& proxy, const ProxyCredentials& credentials) {
  SecretVector<BYTE> request{Socks::kPasswordVersion};
  for (const ByteSpan field : {AsBytes(credentials.user), credentials.password.Bytes()}) {
    if (field.size() > UCHAR_MAX) return ProxyError::Unauthorized;
    request.push_back(static_cast<BYTE>(field.size()));
    request.insert(request.end(), field.begin(), field.end());
  }
  return Ask(proxy, request) == Socks::kSucceeded ? ProxyError::None : ProxyError::Unauthorized;
}

ProxyError Greet(TcpStream& proxy, const ProxyCredentials& credentials) {
  const bool hasUser = !credentials.user.empty();
  constexpr BYTE kAnonymous[] = {Socks::kVersion, 1, Socks::kNoAuthentication};
  constexpr BYTE kEither[] = {Socks::kVersion, 2, Socks::kNoAuthentication, Socks::kPasswordAuthentication};

  const auto method = Ask(proxy, hasUser ? ByteSpan(kEither) : ByteSpan(kAnonymous));
  if (!method) return ProxyError::BadAnswer;
  if (method == Socks::kNoAuthentication) return ProxyError::None;
  if (method == Socks::kPasswordAuthentication && hasUser) return Authenticate(proxy, credentials);
  return ProxyError::Unauthorized;
}

}  // namespace

ProxyError OpenHttpTunnel(TcpStream& proxy, const ProxyCredentials& credentials, std::string_view authority) {
  const std::string target(authority);
  CZvBuffer request(AsBytes("CONNECT " + target + " HTTP/1.1\r\nHost: " + target));
  if (!credentials.user.empty()) {
    CZvBuffer pair(AsBytes(credentials.user + ':'));
    pair.Append(credentials.password);
    request.Append(AsBytes("\r\nProxy-Authorization: Basic "));
    request.Append(Base64(pair));
  }
  request.Append(AsBytes("\r\n\r\n"));

  constexpr size_t kStatusOffset = std::string_view("HTTP/1.1 ").size();
  const auto head = proxy.Send(request) ? ReceiveHttpHead(proxy) : std::nullopt;
  if (!head || !head->starts_with("HTTP/1.") || head->size() < kStatusOffset) return ProxyError::BadAnswer;
  const std::string status = head->substr(kStatusOffset, 3);
  if (status.starts_with('2')) return ProxyError::None;
  return status == "407" || status == "401" ? ProxyError::Unauthorized : ProxyError::Refused;
}

ProxyError AssociateSocks5Udp(TcpStream& proxy, const ProxyCredentials& credentials, WORD localPort) {
  if (const ProxyError error = Greet(proxy, credentials); error != ProxyError::None) return error;

  // The address stays 0.0.0.0: we cannot know the one under which the proxy sees us.
  const BYTE request[] = {Socks::kVersion,   Socks::kUdpAssociate, 0, Socks::kIPv4, 0, 0, 0, 0,
                          HIBYTE(localPort), LOBYTE(localPort)};
  const auto outcome = Ask(proxy, request);
  if (!outcome) return ProxyError::BadAnswer;
  return outcome == Socks::kSucceeded ? ProxyError::None : ProxyError::Refused;
}
