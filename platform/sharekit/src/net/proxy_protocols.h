// What a client says to an HTTP and to a SOCKS5 proxy, over a stream that is connected to it.
#pragma once

#include <sharekit/proxy.h>

#include "net/tcp_stream.h"

struct ProxyCredentials {
  CZvStringA user;  // Empty for none.
  CZvBuffer password;
};

// RFC 9110, 9.3.6, with Basic authentication. The authority is "host:port".
ProxyError OpenHttpTunnel(TcpStream& proxy, const ProxyCredentials& credentials, std::string_view authority);

// RFC 1928, with the authentication of RFC 1929.
ProxyError AssociateSocks5Udp(TcpStream& proxy, const ProxyCredentials& credentials, WORD localPort);
