#include "support/mutations.h"

#include <random>
#include <vector>

namespace {

template <class Unit>
void Damage(std::vector<Unit>& units, std::mt19937& random) {
  if (units.empty()) return;
  const auto pick = [&] { return units.begin() + random() % units.size(); };
  const auto at = pick();
  const auto runEnd = at + std::min<ptrdiff_t>(1 + random() % 8, units.end() - at);
  switch (random() % 7) {
    case 0: *at = static_cast<Unit>(random()); break;
    case 1: *at = *pick(); break;
    case 2: std::fill(at, runEnd, Unit{0}); break;
    case 3: std::fill(at, runEnd, static_cast<Unit>(-1)); break;  // Makes huge counts and lengths.
    case 4: units.erase(at, runEnd); break;
    case 5: units.erase(at, units.end()); break;
    default: {
      const std::vector<Unit> run(at, runEnd);
      units.insert(pick(), run.begin(), run.end());
    }
  }
}

template <class Unit, class View>
void Run(View valid, int count, const std::function<void(View)>& read) {
  std::mt19937 random(static_cast<unsigned>(valid.size()));
  for (int i = 0; i < count; ++i) {
    std::vector<Unit> units(valid.begin(), valid.end());
    for (unsigned wounds = 1 + random() % 3; wounds > 0; --wounds) Damage(units, random);
    const std::vector<Unit> exact = units;  // With no spare capacity, its end is the guard page.
    read(View(exact.data(), exact.size()));
  }
}

}  // namespace

void ForEachMutation(ByteSpan valid, int count, const std::function<void(ByteSpan)>& read) {
  Run<BYTE>(valid, count, read);
}

void ForEachMutation(std::wstring_view valid, int count, const std::function<void(std::wstring_view)>& read) {
  Run<wchar_t>(valid, count, read);
}
