// Where windows go, so that the clients of one desktop cascade and stay on the screen. These are the decisions alone;
// WindowPlacer feeds them from the system and from the tables that the clients share.
#pragma once

#include <windows.h>

#include <optional>

struct OffsetTable {
  struct Entry {
    LONG inUse;
    POINT position;  // Outlasts the claim, so that the next client opens where the last one stood.
  };

  DWORD unused;
  POINT last;
  Entry entries[32];
};
static_assert(sizeof(OffsetTable) == 396);

// One window's place in a table.
struct OffsetClaim {
  // Takes the first free entry. `own` is where the window goes when it need not follow the last one.
  OffsetClaim(OffsetTable& table, std::optional<POINT> own);

  void Commit(POINT position) const;

  OffsetTable& table;
  OffsetTable::Entry* entry = nullptr;  // Null when all are in use.
  bool inherited = false;               // The entry had a position already.
  POINT position{};
};

POINT Cascaded(POINT position);
POINT CenterOnScreen(SIZE window, SIZE screen);
POINT FitLoginWindow(POINT position, SIZE window, SIZE screen);

// The client's own window.
RECT DefaultClientRect(SIZE screen);
bool IsRectOnScreen(const RECT& rect, SIZE screen);
RECT ClampRectToWorkArea(RECT rect, const RECT& area);
// A place that the user has saved only gives way to a window that lies exactly on it.
POINT CascadeClientWindow(const OffsetClaim& claim, std::optional<POINT> saved);
RECT FitClientWindow(RECT rect, const RECT& area);
