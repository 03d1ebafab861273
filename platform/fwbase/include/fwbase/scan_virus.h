// A panel's view of the security scan that may run before a login. The client brings no scanner of its own: a host
// that has one reports its progress through Announce.
#pragma once

#include <fwbase/api.h>

#include <functional>

enum class ScanState { Scanning = 1, Finished = 2, ThreatFound = 10 };

class FWBASE_API CScanVirus {
 public:
  using Sink = std::function<void(ScanState state)>;

  explicit CScanVirus(Sink sink);
  CScanVirus(const CScanVirus&) = delete;
  CScanVirus& operator=(const CScanVirus&) = delete;
  ~CScanVirus();

  // Tells every panel of the process.
  static void Announce(ScanState state);

  // Whether the panel holds a remembered password while the scan runs.
  void SetLoadPwdFlag(bool loaded) { m_passwordLoaded = loaded; }

 private:
  Sink m_sink;
  bool m_passwordLoaded = true;
};
