#include <sharekit/network.h>

#include <winsock2.h>

bool Util::Network::InitNetwork() {
  static const bool started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  return started;
}
