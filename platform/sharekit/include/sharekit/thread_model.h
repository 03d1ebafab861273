// A base for a class that runs one of its functions on a thread of its own.
#pragma once

#include <sharekit/api.h>
#include <sharekit/handle.h>

class SHAREKIT_API CZvThreadModel {
 public:
  // Waits for an earlier run first, so ThreadProc never runs twice at once.
  bool StartThread();
  // Returns once ThreadProc has; all that it wrote is then safe to read. The derived class calls this before it goes.
  void WaitThread();

 protected:
  ~CZvThreadModel() = default;

  virtual DWORD ThreadProc() noexcept = 0;

 private:
  static DWORD WINAPI Run(void* model) noexcept;

  UniqueHandle m_thread;
};
