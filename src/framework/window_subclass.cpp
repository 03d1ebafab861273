#include "framework/window_subclass.h"

#include <map>
#include <vector>

namespace {

// However many subclasses a window has, its procedure is replaced only once.
struct Chain {
  WNDPROC original = nullptr;
  std::vector<std::weak_ptr<WindowSubclass::Procedure>> procedures;
};

std::map<HWND, Chain> g_chains;

LRESULT CALLBACK Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  const auto found = g_chains.find(window);
  if (found == g_chains.end()) return DefWindowProcW(window, message, wParam, lParam);

  const Chain chain = found->second;  // A procedure may change it.
  if (message == WM_NCDESTROY) g_chains.erase(found);

  for (const auto& entry : chain.procedures) {
    const auto procedure = entry.lock();
    if (!procedure) continue;
    if (const auto answer = (*procedure)(window, message, wParam, lParam)) return *answer;
  }
  return CallWindowProcW(chain.original, window, message, wParam, lParam);
}

WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

}  // namespace

WindowSubclass::WindowSubclass(HWND window, Procedure procedure)
    : m_window(window), m_procedure(std::make_shared<Procedure>(std::move(procedure))) {
  if (!IsWindow(window)) return;
  Chain& chain = g_chains[window];
  if (!chain.original) chain.original = ReplaceProcedure(window, Dispatch);
  chain.procedures.insert(chain.procedures.begin(), m_procedure);
}

WindowSubclass::~WindowSubclass() {
  const auto found = g_chains.find(m_window);
  if (found == g_chains.end()) return;

  Chain& chain = found->second;
  std::erase_if(chain.procedures, [this](const auto& entry) { return entry.lock() == m_procedure; });

  // Under somebody else's subclass the empty chain has to stay, to pass the messages on.
  const bool isOnTop = GetWindowLongPtrW(m_window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(Dispatch);
  if (chain.procedures.empty() && isOnTop) {
    ReplaceProcedure(m_window, chain.original);
    g_chains.erase(found);
  }
}
