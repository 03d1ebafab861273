#include <fwbase/scan_virus.h>

#include <set>

namespace {
std::set<CScanVirus*> g_views;
}

CScanVirus::CScanVirus(Sink sink) : m_sink(std::move(sink)) { g_views.insert(this); }

CScanVirus::~CScanVirus() { g_views.erase(this); }

void CScanVirus::Announce(ScanState state) {
  // A sink may close a panel, its own or another.
  for (CScanVirus* view : std::set(g_views)) {
    if (!g_views.contains(view)) continue;
    if (const Sink sink = view->m_sink) sink(state);
  }
}
