// The heap of the check build, where no address sanitizer is to be had. A block ends at an inaccessible page and
// becomes inaccessible itself when it is deleted, so an overflow or a use after free crashes on the spot.
//
// Blocks travel between the program, our DLLs and the C++ runtime's DLL, and a replacement operator new would hold in
// one module only. So the runtime's own two functions, which all modules and all other forms of new and delete end up
// in, are redirected here.

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr size_t kPageSize = 4096;
constexpr size_t kAlignment = 8;
constexpr uint8_t kFiller = 0xCD;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "guard heap: %s\n", what);
  __builtin_trap();
}

constexpr size_t RoundUp(size_t size, size_t unit) { return (size + unit - 1) / unit * unit; }

// Slots of one size, handed out in a circle so that a deleted block stays inaccessible for as long as possible.
// There is no lock, since a thread that is ended at process exit could leave it held.
class Arena {
 public:
  constexpr Arena(size_t largestBlock, size_t slots) : m_slotSize(largestBlock + kPageSize), m_slots(slots) {}

  void Reserve() {
    m_base = static_cast<uint8_t*>(VirtualAlloc(nullptr, m_slotSize * m_slots, MEM_RESERVE, PAGE_NOACCESS));
    m_sizes = static_cast<size_t*>(std::calloc(m_slots, sizeof(size_t)));
    if (!m_base || !m_sizes) Fail("no address space");
  }

  bool Fits(size_t size) const { return size <= m_slotSize - kPageSize; }
  bool Holds(const void* block) const { return block >= m_base && block < m_base + m_slotSize * m_slots; }

  // Null when the arena is crowded.
  void* Allocate(size_t size) {
    if (m_used >= m_slots / 4 * 3) return nullptr;
    ++m_used;
    size_t slot;
    for (size_t vacant = 0; !SizeIn(slot = m_next++ % m_slots).compare_exchange_strong(vacant, size);) vacant = 0;

    const size_t committed = RoundUp(size, kPageSize);
    if (!VirtualAlloc(GuardOf(slot) - committed, committed, MEM_COMMIT, PAGE_READWRITE)) Fail("no memory");
    const size_t padded = RoundUp(size, kAlignment);
    return std::memset(GuardOf(slot) - padded, kFiller, padded);
  }

  void Free(uint8_t* block) {
    const size_t slot = (block - m_base) / m_slotSize;
    const size_t size = SizeIn(slot);
    uint8_t* const guard = GuardOf(slot);
    if (size == 0) Fail("a block was deleted twice");
    if (block != guard - RoundUp(size, kAlignment)) Fail("the deleted pointer is not the start of a block");
    if (std::count(block + size, guard, kFiller) != guard - (block + size)) Fail("a block was written past its end");

    const size_t committed = RoundUp(size, kPageSize);
    VirtualFree(guard - committed, committed, MEM_DECOMMIT);
    SizeIn(slot) = 0;
    --m_used;
  }

 private:
  std::atomic_ref<size_t> SizeIn(size_t slot) const { return std::atomic_ref(m_sizes[slot]); }
  uint8_t* GuardOf(size_t slot) const { return m_base + (slot + 1) * m_slotSize - kPageSize; }

  const size_t m_slotSize;
  const size_t m_slots;
  uint8_t* m_base = nullptr;
  size_t* m_sizes = nullptr;
  std::atomic<size_t> m_next = 0;
  std::atomic<size_t> m_used = 0;
};

// About 400 MB of a 2 GB address space, and well under Linux's 65530 mappings. What does not fit goes unguarded.
constinit Arena g_arenas[] = {{kPageSize, 24576}, {64 * 1024, 1024}, {1024 * 1024, 128}};

void* GuardedNew(size_t size) {
  size = std::max<size_t>(size, 1);
  const auto arena = std::ranges::find_if(g_arenas, [size](const Arena& candidate) { return candidate.Fits(size); });
  void* block = arena != std::end(g_arenas) ? arena->Allocate(size) : nullptr;
  if (!block) block = std::malloc(size);
  if (!block) throw std::bad_alloc();
  return block;
}

void GuardedDelete(void* block) {
  for (Arena& arena : g_arenas) {
    if (arena.Holds(block)) return arena.Free(static_cast<uint8_t*>(block));
  }
  std::free(block);
}

void Redirect(const char* runtimeExport, uintptr_t replacement) {
  struct [[gnu::packed]] Jump {
    uint8_t opcode = 0xE9;
    uintptr_t distance;
  };
  const auto entry = reinterpret_cast<uintptr_t>(GetProcAddress(GetModuleHandleW(L"libstdc++-6.dll"), runtimeExport));
  const Jump jump{.distance = replacement - entry - sizeof(Jump)};
  void* const code = reinterpret_cast<void*>(entry);
  DWORD protection;
  if (!VirtualProtect(code, sizeof(jump), PAGE_EXECUTE_READWRITE, &protection)) Fail("cannot patch the C++ runtime");
  std::memcpy(code, &jump, sizeof(jump));
  VirtualProtect(code, sizeof(jump), protection, &protection);
}

[[gnu::constructor(101)]] void InstallGuardHeap() {
  for (Arena& arena : g_arenas) arena.Reserve();
  Redirect("_ZdlPv", reinterpret_cast<uintptr_t>(&GuardedDelete));
  Redirect("_Znwj", reinterpret_cast<uintptr_t>(&GuardedNew));
}

}  // namespace
