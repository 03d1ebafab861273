#include <sharekit/thread_model.h>

bool CZvThreadModel::StartThread() {
  WaitThread();
  m_thread = UniqueHandle(CreateThread(nullptr, 0, Run, this, 0, nullptr));
  return static_cast<bool>(m_thread);
}

void CZvThreadModel::WaitThread() {
  if (m_thread) WaitForSingleObject(m_thread.Get(), INFINITE);
  m_thread.Reset();
}

DWORD WINAPI CZvThreadModel::Run(void* model) noexcept { return static_cast<CZvThreadModel*>(model)->ThreadProc(); }
