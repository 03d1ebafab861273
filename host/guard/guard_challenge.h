// The login's side of the password guard: puts the account's question and judges the answers.
#pragma once

#include <sharekit/handle.h>
#include <sharekit/timer.h>

#include "host/login/challenge.h"

namespace host {

class GuardChallenge : public Challenge {
 public:
  ~GuardChallenge() override;

  void Run(const DirectoryAccount& account, Finish finish) override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR self) noexcept;
  void Judge(const CZvBuffer& answer);

  Finish m_finish;
  DataBag m_scene;
  DWORD m_triesLeft = 3;
  UniqueWindow m_window;  // where the answers arrive
  ScopedTimer m_afterMessage;
};

}  // namespace host
