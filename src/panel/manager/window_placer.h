// Places this client's windows among those of the other clients on the desktop, and holds its entries in the two tables
// that they share for that.
#pragma once

#include <fwbase/shared_memory.h>
#include <wk/frame.h>

#include "panel/manager/placement.h"

class WindowPlacer {
 public:
  // The first call claims a place, and later ones return to it.
  void PlaceMainFrame(IWkFrame* frame);
  // Moves on by one step of the cascade, clear of the panel that started this process.
  void StepAside(IWkFrame* frame);
  void OnMainFrameMoved(POINT position);

  // For the client's own window. Every call claims another entry.
  RECT GetMainFrameRect(DWORD uin);

  void FreeEntries();

 private:
  struct SharedTable {
    // Opens the table or makes it; null when neither works.
    OffsetTable* Open(const CZvStringW& name);

    SharedMemory memory;
    bool isNew = false;
    OffsetTable::Entry* claimed = nullptr;
  };

  POINT GetMiniPanelPosition(SIZE window);

  SharedTable m_miniPanels;
  SharedTable m_mainFrames;
};
