#include <fwbase/ipc_handler.h>

#include <sharekit/byte_reader.h>
#include <sharekit/clock.h>
#include <sharekit/named_mutex.h>

#include <atomic>

#include "login_scope.h"

namespace {

HWND g_imWindow = nullptr;

template <class T>
class SlotTable {
 public:
  SlotTable(std::wstring_view name, size_t size) : m_slots(LoginScope::Current().Block<T>(name, size)) {}

  T Get(DWORD slot) const { return slot < m_slots.size() ? std::atomic_ref(m_slots[slot]).load() : T{}; }
  void Set(DWORD slot, T value) const {
    if (slot < m_slots.size()) std::atomic_ref<T>(m_slots[slot]).store(value);
  }

 private:
  std::span<T> m_slots;
};

SlotTable<HWND> Windows() { return {kHwndMappingName, kHwndMappingSize}; }
SlotTable<DWORD> Threads() { return {kThreadIdMappingName, kThreadIdMappingSize}; }

// Every published bag, as the children of one bag that lies serialised behind its length. Locked while this lives.
class SharedBags {
 public:
  explicit operator bool() const { return m_lock && !m_block.empty(); }

  DataBag Load() const {
    const DataBag bags = DataBag::FromBuffer(CZvBuffer(Stored()));
    return bags ? bags : DataBag::Create();
  }

  bool Store(const DataBag& bags) const {
    const CZvBuffer bytes = bags.ToBuffer();
    const DWORD length = bytes.GetSize();
    if (length > m_block.size() - sizeof length) return false;

    // The length comes last, so a writer that is killed half-way leaves an empty store rather than a torn one.
    std::ranges::fill(m_block.first(sizeof length + Stored().size()), 0);
    std::ranges::copy(bytes.Bytes(), m_block.begin() + sizeof length);
    std::ranges::copy(BytesOf(length), m_block.begin());
    return true;
  }

 private:
  ByteSpan Stored() const {
    ByteReader reader(m_block);
    return reader.Take(reader.Read<DWORD>().value_or(0)).value_or(ByteSpan());
  }

  std::span<BYTE> m_block = LoginScope::Current().ShareInfo();
  NamedMutex m_mutex{LoginScope::Current().Qualify(L"ShareInfoLock").c_str()};
  MutexLock m_lock = m_mutex.Lock(5s);
};

}  // namespace

bool IPCHandler::CreateMappingFile(std::wstring_view name, size_t size) {
  return !LoginScope::Current().Block<BYTE>(name, size).empty();
}

void IPCHandler::SetHwnd(DWORD slot, HWND window) { Windows().Set(slot, window); }
HWND IPCHandler::GetHwnd(DWORD slot) { return Windows().Get(slot); }
void IPCHandler::SetThreadId(DWORD slot, DWORD threadId) { Threads().Set(slot, threadId); }
DWORD IPCHandler::GetThreadId(DWORD slot) { return Threads().Get(slot); }

LRESULT IPCHandler::SendMessageTo(DWORD slot, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = GetHwnd(slot);
  return IsWindow(window) ? SendMessageW(window, message, wParam, lParam) : 0;
}

void IPCHandler::PostMessageTo(DWORD slot, UINT message) {
  if (const HWND window = GetHwnd(slot)) PostMessageW(window, message, 0, 0);
}

bool IPCHandler::SetShareInfo(std::wstring_view key, IZvData* bag) {
  const SharedBags shared;
  if (!shared) return false;

  const CZvStringW name(key);
  const DataBag bags = shared.Load();
  if (bag) {
    bags.Set(Key<DataBag>{name.c_str()}, bag);
  } else {
    bags.Remove(Key<DataBag>{name.c_str()});
  }
  return shared.Store(bags);
}

DataBag IPCHandler::GetShareInfo(std::wstring_view key) {
  const SharedBags shared;
  return shared ? shared.Load().OpenChild(CZvStringW(key).c_str()) : DataBag();
}

void IPCHandler::SetIMHwnd(HWND window) { g_imWindow = window; }
HWND IPCHandler::GetIMHwnd() { return g_imWindow; }
