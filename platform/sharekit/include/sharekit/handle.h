// Owner types for Windows resources, and for any other clean-up that must happen on every way out of a scope.
#pragma once

#include <windows.h>

#include <utility>

// Owns a handle that `Close` gives back. Null means none; so does INVALID_HANDLE_VALUE, which is stored as null.
template <class Handle, auto Close>
class UniqueResource {
 public:
  UniqueResource() = default;
  explicit UniqueResource(Handle handle) : m_handle(IsInvalid(handle) ? Handle{} : handle) {}
  UniqueResource(UniqueResource&& other) noexcept : m_handle(other.Detach()) {}
  ~UniqueResource() { Reset(); }

  UniqueResource& operator=(UniqueResource other) noexcept {
    std::swap(m_handle, other.m_handle);
    return *this;
  }

  Handle Get() const { return m_handle; }
  explicit operator bool() const { return m_handle != Handle{}; }

  // For an out parameter: gives the current handle back first.
  Handle* Put() {
    Reset();
    return &m_handle;
  }

  void Reset() {
    if (Handle handle = Detach()) Close(handle);
  }

  [[nodiscard]] Handle Detach() { return std::exchange(m_handle, Handle{}); }

 private:
  static bool IsInvalid(Handle handle) { return static_cast<const void*>(handle) == INVALID_HANDLE_VALUE; }

  Handle m_handle{};
};

namespace detail {
// The address of an imported function is not a constant, so each gets a plain one to stand in a template argument.
inline void CloseKernelHandle(HANDLE handle) { CloseHandle(handle); }
inline void CloseSearch(HANDLE search) { FindClose(search); }
inline void CloseRegKey(HKEY key) { RegCloseKey(key); }
inline void CloseModule(HMODULE module) { FreeLibrary(module); }
inline void CloseView(void* view) { UnmapViewOfFile(view); }
inline void CloseLocalMemory(void* memory) { LocalFree(memory); }
inline void CloseWindow(HWND window) { DestroyWindow(window); }
inline void CloseGdiObject(HGDIOBJ object) { DeleteObject(object); }
inline void CloseMemoryDC(HDC context) { DeleteDC(context); }
}  // namespace detail

using UniqueHandle = UniqueResource<HANDLE, detail::CloseKernelHandle>;
using UniqueSearch = UniqueResource<HANDLE, detail::CloseSearch>;
using UniqueRegKey = UniqueResource<HKEY, detail::CloseRegKey>;
using UniqueModule = UniqueResource<HMODULE, detail::CloseModule>;
using UniqueView = UniqueResource<void*, detail::CloseView>;
using UniqueWindow = UniqueResource<HWND, detail::CloseWindow>;
using UniqueMemoryDC = UniqueResource<HDC, detail::CloseMemoryDC>;
template <class Pointer>
using UniqueLocal = UniqueResource<Pointer, detail::CloseLocalMemory>;
template <class Handle>
using UniqueGdiObject = UniqueResource<Handle, detail::CloseGdiObject>;

template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : m_action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { m_action(); }

 private:
  Action m_action;
};

// Gives a variable a value until the end of the scope.
template <class T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& variable, T value) : m_variable(variable), m_saved(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { m_variable = std::move(m_saved); }

 private:
  T& m_variable;
  T m_saved;
};
