// How the processes of one login find each other: windows and threads in numbered slots, and bags under names. All of
// it belongs to the current mapping name (multi_login.h), so two panels never meet; without one there is nothing.
#pragma once

#include <fwbase/api.h>
#include <sharekit/data_bag.h>

enum IpcWndSlot : DWORD {
  IpcWnd_Host = 0,          // The main frame of the panel process.
  IpcWnd_LoginProcess = 1,  // The spare, which takes account 0. Account i is in slot i + 1.
  IpcWnd_PwdClient = 5,     // The spare's password edit.
};

constexpr IpcWndSlot SlotOfAccount(DWORD index) { return static_cast<IpcWndSlot>(IpcWnd_LoginProcess + index); }

inline constexpr wchar_t kHwndMappingName[] = L"g_HwndMappingName";
inline constexpr size_t kHwndMappingSize = 32;
inline constexpr wchar_t kThreadIdMappingName[] = L"g_ThreadIdMappingName";
inline constexpr size_t kThreadIdMappingSize = 16;

namespace IPCHandler {

// The mapping stays open until the mapping name changes.
FWBASE_API bool CreateMappingFile(std::wstring_view name, size_t size);

// An empty slot, or one beyond the table, reads as null.
FWBASE_API void SetHwnd(DWORD slot, HWND window);
FWBASE_API HWND GetHwnd(DWORD slot);
FWBASE_API void SetThreadId(DWORD slot, DWORD threadId);
FWBASE_API DWORD GetThreadId(DWORD slot);

// Waits for the answer, and meanwhile serves sent messages but no posted ones. 0 when the slot has no window.
FWBASE_API LRESULT SendMessageTo(DWORD slot, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Does nothing when the slot has no window.
FWBASE_API void PostMessageTo(DWORD slot, UINT message);

// Publishes a copy, which outlives this process; null withdraws it.
FWBASE_API bool SetShareInfo(std::wstring_view key, IZvData* bag);
// Empty when nothing is published under the key.
FWBASE_API DataBag GetShareInfo(std::wstring_view key);

// The window through which the client's login in this process takes answers.
FWBASE_API void SetIMHwnd(HWND window);
FWBASE_API HWND GetIMHwnd();

}  // namespace IPCHandler
