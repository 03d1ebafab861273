// Carries camera frames from the camera's thread to the window's. Only the latest frame is kept, in memory of our own,
// and the address that travels in the window message is a ticket for it: it is compared and never followed.
#pragma once

#include <sharekit/buffer.h>

#include <mutex>
#include <vector>

class FrameMailbox {
 public:
  // Copies the frame, and gives its address.
  UINT_PTR Put(ByteSpan frame) {
    const std::lock_guard lock(m_mutex);
    m_frame.assign(frame.begin(), frame.end());
    m_waiting = true;
    return Address();
  }

  // Lends the waiting frame to `read`, once. False when none waits at that address.
  template <class Reader>
  bool Take(UINT_PTR address, Reader read) {
    const std::lock_guard lock(m_mutex);
    if (!m_waiting || address != Address()) return false;
    m_waiting = false;
    read(ByteSpan(m_frame));
    return true;
  }

  void Clear() {
    const std::lock_guard lock(m_mutex);
    m_waiting = false;
  }

 private:
  UINT_PTR Address() const { return reinterpret_cast<UINT_PTR>(m_frame.data()); }

  std::mutex m_mutex;
  std::vector<BYTE> m_frame;
  bool m_waiting = false;
};
