#include "net/tcp_stream.h"

#include <ws2tcpip.h>

bool TcpStream::Connect(const CZvStringW& host, WORD port) {
  const ADDRINFOW wanted{.ai_socktype = SOCK_STREAM};
  ADDRINFOW* addresses = nullptr;
  if (GetAddrInfoW(host.c_str(), std::to_wstring(port).c_str(), &wanted, &addresses) != 0) return false;
  const ScopeExit release([&] { FreeAddrInfoW(addresses); });

  for (const ADDRINFOW* address = addresses; address; address = address->ai_next) {
    if (ConnectTo(*address->ai_addr, static_cast<int>(address->ai_addrlen))) return true;
  }
  return false;
}

bool TcpStream::Send(ByteSpan bytes) {
  return Transfer(bytes, FD_WRITE, [this](ByteSpan rest) {
    return send(m_socket.Get(), AsChars(rest).data(), static_cast<int>(rest.size()), 0);
  });
}

bool TcpStream::Receive(std::span<BYTE> bytes) {
  return Transfer(bytes, FD_READ, [this](std::span<BYTE> rest) {
    return recv(m_socket.Get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size()), 0);
  });
}

bool TcpStream::ConnectTo(const sockaddr& address, int size) {
  m_socket = Socket(address.sa_family, SOCK_STREAM);
  // Selecting events also makes the socket non-blocking.
  if (WSAEventSelect(m_socket.Get(), m_ready.Get(), FD_CONNECT | FD_READ | FD_WRITE | FD_CLOSE) != 0) return false;
  return connect(m_socket.Get(), &address, size) == 0 || (WSAGetLastError() == WSAEWOULDBLOCK && Await(FD_CONNECT));
}

bool TcpStream::Await(long event) {
  const HANDLE handles[] = {m_interrupted.Get(), m_ready.Get()};
  WSANETWORKEVENTS happened{};
  while (!(happened.lNetworkEvents & (event | FD_CLOSE))) {
    if (WaitForMultipleObjects(std::size(handles), handles, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) return false;
    if (WSAEnumNetworkEvents(m_socket.Get(), m_ready.Get(), &happened) != 0) return false;
  }
  return event != FD_CONNECT || happened.iErrorCode[FD_CONNECT_BIT] == 0;
}

template <class Byte, class Operation>
bool TcpStream::Transfer(std::span<Byte> bytes, long event, Operation operation) {
  while (!bytes.empty()) {
    if (const int count = operation(bytes); count > 0) {
      bytes = bytes.subspan(count);
    } else if (count == 0 || WSAGetLastError() != WSAEWOULDBLOCK || !Await(event)) {
      return false;
    }
  }
  return true;
}
