// A TCP client for a worker thread: each call waits until it is done, or until another thread interrupts the stream.
#pragma once

#include <winsock2.h>

#include <sharekit/buffer.h>
#include <sharekit/handle.h>
#include <sharekit/string.h>

class Socket {
 public:
  Socket() = default;
  Socket(int family, int type) : m_socket(socket(family, type, 0)) {}
  ~Socket() {
    if (m_socket != INVALID_SOCKET) closesocket(m_socket);
  }
  Socket& operator=(Socket&& other) noexcept {
    std::swap(m_socket, other.m_socket);
    return *this;
  }

  SOCKET Get() const { return m_socket; }

 private:
  SOCKET m_socket = INVALID_SOCKET;
};

class TcpStream {
 public:
  bool Connect(const CZvStringW& host, WORD port);
  bool Send(ByteSpan bytes);
  // Fills the whole span.
  bool Receive(std::span<BYTE> bytes);

  // Makes the running call and all later ones fail.
  void Interrupt() const { SetEvent(m_interrupted.Get()); }

 private:
  bool ConnectTo(const sockaddr& address, int size);
  bool Await(long event);
  template <class Byte, class Operation>
  bool Transfer(std::span<Byte> bytes, long event, Operation operation);

  const UniqueHandle m_interrupted{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  const UniqueHandle m_ready{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  Socket m_socket;
};
