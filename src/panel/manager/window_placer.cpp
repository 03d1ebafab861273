#include "panel/manager/window_placer.h"

#include "framework/controls.h"
#include "services/accounts.h"
#include "services/config.h"
#include "services/log.h"

namespace {

constexpr wchar_t kMiniPanelTable[] = L"MitiSigndeckOffset_MiniPanel";
constexpr ModuleSetting kMainFrameTable{L"MitiSigndeckOffsetMappingFile", L"MitiSigndeckOffset"};
constexpr ConfigNode kMainFrameSetting{L"MainFrame_Setting", L"MainFrame"};

SIZE GetScreenSize() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

void LogPlace(LPCWSTR module, const RECT& rect) {
  WriteLog(LogLevel::Detail, module, L"login rect:%d, %d, %d, %d", rect.left, rect.top, rect.right, rect.bottom);
}

// How far a main window of the GUI layer reaches beyond what it shows, on each side.
RECT MeasureFrameMargins() {
  constexpr RECT kUnmeasured{7, 7, 7, 7};
  const auto frame = Util::Wk::Create<IWkMainFrame>();
  HideControl(frame);
  if (FAILED(CallIfPresent(frame, &IWkElement::OnCreate, nullptr, nullptr))) return kUnmeasured;
  const ScopeExit close([&] { frame->Close(); });

  frame->SelectLayout(L"Window");
  RECT outer{};
  if (!GetWindowRect(GetWindowHandle(frame), &outer)) return kUnmeasured;
  const RECT shown = ReadValue(frame, &IWkWin::GetScreenRect);
  return {shown.left - outer.left, shown.top - outer.top, outer.right - shown.right, outer.bottom - shown.bottom};
}

// What a window may take up: the work area less a gap, with the margins allowed to hang over.
RECT GetUsableArea() {
  constexpr LONG kGap = 2;
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  const RECT margin = MeasureFrameMargins();
  return {area.left + kGap - margin.left, area.top + kGap - margin.top, area.right - kGap + margin.right,
          area.bottom - kGap + margin.bottom};
}

// A stored rectangle comes with the size of the screen that it was stored on, which may be 0.
std::optional<RECT> ReadStoredRect(const DataBag& stored, const RECT& area) {
  std::vector<LONG> values;
  for (const LPCWSTR name : {L"nLeft", L"nTop", L"nRight", L"nBottom", L"nMetricsX", L"nMetricsY"}) {
    const std::optional<int> value = stored.Find(Key<int>{name});
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  const RECT rect{values[0], values[1], values[2], values[3]};
  return values[4] != 0 && values[5] != 0 ? ClampRectToWorkArea(rect, area) : rect;
}

DataBag LoadInitRect() { return kMainFrameSetting.OpenOrCreate().CreateChild(L"InitRectPropertyIntl"); }

DataBag LoadSavedMainFrameRect(DWORD uin) { return GetAccountInfo(Format(L"%lu", uin)).OpenChild(L"MainFrameRect"); }

}  // namespace

OffsetTable* WindowPlacer::SharedTable::Open(const CZvStringW& name) {
  if (!memory) memory = SharedMemory::Open(name, sizeof(OffsetTable));
  isNew = !memory;
  if (isNew) memory = SharedMemory::Create(name, sizeof(OffsetTable));
  return memory ? memory.As<OffsetTable>().data() : nullptr;
}

void WindowPlacer::PlaceMainFrame(IWkFrame* frame) {
  const auto window = GetOwnerFrame(frame);
  if (!window) return;
  const POINT position =
      m_miniPanels.claimed ? m_miniPanels.claimed->position : GetMiniPanelPosition(ReadValue(window, &IWkWin::GetSize));
  window->SetPos(position.x, position.y);
}

POINT WindowPlacer::GetMiniPanelPosition(SIZE window) {
  POINT position = CenterOnScreen(window, GetScreenSize());
  if (OffsetTable* table = m_miniPanels.Open(kMiniPanelTable)) {
    const OffsetClaim claim(*table, m_miniPanels.isNew ? std::optional(position) : std::nullopt);
    position = FitLoginWindow(claim.position, window, GetScreenSize());
    claim.Commit(position);
    m_miniPanels.claimed = claim.entry;
  }
  LogPlace(L"MiniLoginFrame", {position.x, position.y, position.x + window.cx, position.y + window.cy});
  return position;
}

void WindowPlacer::StepAside(IWkFrame* frame) {
  PlaceMainFrame(frame);
  const auto window = GetOwnerFrame(frame);
  if (!window || !m_miniPanels.memory) return;

  POINT& last = m_miniPanels.memory.As<OffsetTable>().front().last;
  last = FitLoginWindow(Cascaded(last), ReadValue(window, &IWkWin::GetSize), GetScreenSize());
  OnMainFrameMoved(last);
  window->SetPos(last.x, last.y);
}

void WindowPlacer::OnMainFrameMoved(POINT position) {
  if (m_miniPanels.claimed) m_miniPanels.claimed->position = position;
}

RECT WindowPlacer::GetMainFrameRect(DWORD uin) {
  const SIZE screen = GetScreenSize();
  const RECT area = GetUsableArea();
  const auto stored = ReadStoredRect(uin == 0 ? LoadInitRect() : LoadSavedMainFrameRect(uin), area);
  RECT rect = stored && IsRectOnScreen(*stored, screen) ? *stored : DefaultClientRect(screen);

  if (OffsetTable* table = m_mainFrames.Open(kMainFrameTable.Read())) {
    const std::optional corner = POINT{rect.left, rect.top};
    const bool isSaved = stored && uin != 0;
    const OffsetClaim claim(*table, isSaved || m_mainFrames.isNew ? corner : std::nullopt);
    const POINT position = CascadeClientWindow(claim, isSaved ? corner : std::nullopt);

    OffsetRect(&rect, position.x - rect.left, position.y - rect.top);
    rect = FitClientWindow(rect, area);
    claim.Commit({rect.left, rect.top});
    if (claim.entry) m_mainFrames.claimed = claim.entry;
  }

  LogPlace(L"MainFrame", rect);
  rect.right = std::min(rect.right, rect.left + screen.cx);
  rect.bottom = std::min(rect.bottom, rect.top + screen.cy);
  return rect;
}

void WindowPlacer::FreeEntries() {
  for (SharedTable* table : {&m_miniPanels, &m_mainFrames}) {
    if (table->claimed) std::exchange(table->claimed, nullptr)->inUse = FALSE;
  }
}
