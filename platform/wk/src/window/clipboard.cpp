/*
 * Copies Unicode text from and to the Windows clipboard, and holds it open only during each call.
 */
#include "window/clipboard.h"

#include <sharekit/handle.h>

#include <algorithm>

namespace wk::clipboard {
namespace {

void FreeGlobal(HGLOBAL memory) { GlobalFree(memory); }

}  // namespace

bool HasText() { return IsClipboardFormatAvailable(CF_UNICODETEXT); }

SecretVector<wchar_t> Read(HWND window) {
  if (!OpenClipboard(window)) return {};
  const ScopeExit close([] { CloseClipboard(); });
  const HANDLE memory = GetClipboardData(CF_UNICODETEXT);
  const auto* text = static_cast<const wchar_t*>(memory ? GlobalLock(memory) : nullptr);
  if (!text) return {};
  const ScopeExit unlock([memory] { GlobalUnlock(memory); });
  // The search ends at the size of the block, as the text may lack its terminating null.
  return {text, std::find(text, text + GlobalSize(memory) / sizeof(wchar_t), L'\0')};
}

bool Write(HWND window, std::wstring_view text) {
  // GHND fills the block with zeros, so the extra unit is already the terminator.
  UniqueResource<HGLOBAL, FreeGlobal> memory(GlobalAlloc(GHND, (text.size() + 1) * sizeof(wchar_t)));
  if (!memory || !OpenClipboard(window)) return false;
  const ScopeExit close([] { CloseClipboard(); });
  std::ranges::copy(text, static_cast<wchar_t*>(GlobalLock(memory.Get())));
  GlobalUnlock(memory.Get());
  // The system owns the memory once SetClipboardData succeeds, so it is detached only then; after
  // a failure it is freed here.
  return EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory.Get()) && memory.Detach();
}

}  // namespace wk::clipboard
