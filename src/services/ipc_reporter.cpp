#include "services/ipc_reporter.h"

#include <sharekit/clock.h>
#include <sharekit/convert.h>
#include <sharekit/file.h>

#include "services/bus_events.h"
#include "services/log.h"
#include "services/md5.h"
#include "services/resources.h"

namespace {

constexpr auto kFileMutexTimeout = 3000ms;

constexpr Key<DataArray> kCounters{L"BigTData"};
constexpr Key<DataArray> kStateBits{L"StateBitData"};
constexpr Key<DataArray> kStateBytes{L"StateByteData"};

template <class... Args>
void Log(LogFormat format, const Args&... args) {
  WriteLog(LogLevel::Progress, L"facelogin", format, args...);
}

template <class Index, class Value>
DataArray ToItems(const std::map<Index, Value>& values, Key<Index> indexKey, Key<Value> valueKey) {
  const DataArray items = DataArray::Create();
  for (const auto& [index, value] : values) items.Append(DataBag::Create().Set(indexKey, index).Set(valueKey, value));
  return items;
}

template <class Map>
HRESULT MoveOut(Map& values, const DataArray& items, IZvArray** out) {
  if (!out) return E_FAIL;
  values.clear();
  return items.CopyTo(out);
}

}  // namespace

CZvStringW GetCounterFilePath(std::wstring_view account) {
  if (account.empty()) return {};
  const CZvStringW folder = GetGlobalSysMiscPath() + L"LoginTemp\\";
  FS::CreateDirectoryW(folder);
  return folder + Util::Encode::Encode16(ComputeMd5(AsBytes(account)));
}

STDMETHODIMP CIPCReporter::Initialize() {
  if (!m_fileMutex) m_fileMutex = NamedMutex(CounterFileMutexName);
  return S_OK;
}

STDMETHODIMP CIPCReporter::Uninitialize() {
  m_fileMutex = {};
  return S_OK;
}

STDMETHODIMP CIPCReporter::AddCount(DWORD counter, DWORD amount) {
  m_counters[counter] += amount;
  return S_OK;
}

STDMETHODIMP CIPCReporter::IncrementCount(DWORD counter) { return AddCount(counter, 1); }

STDMETHODIMP CIPCReporter::SetStateBit(DWORD index, BYTE value) {
  m_stateBits[index] = value;
  return S_OK;
}

STDMETHODIMP CIPCReporter::SetStateByte(int index, BYTE value) {
  m_stateBytes[index] = value;
  return S_OK;
}

STDMETHODIMP CIPCReporter::SaveCounters(LPCWSTR account) {
  Log(L"SaveAndCryptBuf bigTsize:%u", m_counters.size());
  if (m_counters.empty() && m_stateBits.empty() && m_stateBytes.empty()) {
    Log(L"%s", L"no save");
    return E_FAIL;
  }

  const DataBag content = DataBag::Create().Set(kCounters, CounterItems());
  if (!m_stateBits.empty()) content.Set(kStateBits, StateBitItems());
  if (!m_stateBytes.empty()) content.Set(kStateBytes, StateByteItems());

  const HRESULT result = SaveAndCryptBuf(GetCounterFilePath(AsView(account)), content.ToBuffer());
  if (SUCCEEDED(result)) Clear();
  return result;
}

STDMETHODIMP CIPCReporter::BeginLoad(LPCWSTR account) {
  Log(L"beginload uin:%s", account);
  Clear();

  const CZvStringW path = GetCounterFilePath(AsView(account));
  if (!FS::IsFileExist(path)) {
    Log(L"no file %s", path);
    return E_FAIL;
  }
  const DataBag content = LoadCryptBuf(path);
  if (!content) return E_FAIL;

  for (const DataBag& item : content.Get(kCounters).Bags()) {
    const DWORD id = item.Get(CounterItem::kId);
    const DWORD count = item.Get(CounterItem::kCount);
    if (id != 0 && count != 0) m_counters[id] = count;
  }
  Log(L"loaded bigT:%u", m_counters.size());

  for (const DataBag& item : content.Get(kStateBits).Bags()) {
    const DWORD index = item.Get(StateBitItem::kIndex);
    const BYTE value = item.Get(StateBitItem::kValue);
    if (index != 0 && value != 0) SetStateBit(index, value);
  }
  for (const DataBag& item : content.Get(kStateBytes).Bags()) {
    const int index = item.Get(StateByteItem::kIndex);
    if (index > 0) SetStateByte(index, item.Get(StateByteItem::kValue));
  }
  return S_OK;
}

STDMETHODIMP CIPCReporter::ExportBigTArray(IZvArray** counters) {
  return MoveOut(m_counters, CounterItems(), counters);
}

STDMETHODIMP CIPCReporter::ExportStateBits(IZvArray** bits) {
  return m_stateBits.empty() ? E_FAIL : MoveOut(m_stateBits, StateBitItems(), bits);
}

STDMETHODIMP CIPCReporter::ExportStateBytes(IZvArray** bytes) {
  return m_stateBytes.empty() ? E_FAIL : MoveOut(m_stateBytes, StateByteItems(), bytes);
}

STDMETHODIMP CIPCReporter::DoRealReport() {
  Log(L"DoRealReport:%u", m_counters.size());
  for (const auto& [id, count] : std::exchange(m_counters, {})) {
    Log(L"CallExtension:%x", id);
    FireEvent(&IReportExtension::OnReportCount, L"OnReportCount", CZvBSTR(Format(L"%lu", id)).Get(), count);
  }
  return S_OK;
}

HRESULT CIPCReporter::SaveAndCryptBuf(const CZvStringW& path, const CZvBuffer& content) {
  if (path.empty() || content.IsEmpty()) return E_FAIL;
  const MutexLock lock = m_fileMutex.Lock(kFileMutexTimeout);
  if (!lock || !FS::WriteAtomically(path, content)) return E_FAIL;
  Log(L"SaveAndCryptBuf path:%s", FS::ConvertToPureFile(path));
  return S_OK;
}

DataBag CIPCReporter::LoadCryptBuf(const CZvStringW& path) {
  const MutexLock lock = m_fileMutex.Lock(kFileMutexTimeout);
  if (!lock) return {};
  const auto content = FS::ReadAll(path);
  const auto loaded = content ? DataBag::Load(*content) : std::nullopt;
  const DWORD error = GetLastError();
  Log(L"LoadCryptBuf path:%s", path);
  const DataBag counters = loaded.value_or(DataBag());
  if (counters) {
    FS::DeleteFileW(path);
  } else if (!content || (!loaded && error == ERROR_NOT_ENOUGH_MEMORY)) {
    // Held open by another process, or no room to take it in: nothing says that it is damaged.
    Log(L"the counter file cannot be loaded now (error %lu); it waits for the next load", error);
  } else if (const auto aside = FS::SetAside(path)) {
    // Kept as the stores keep theirs, so that a file that a crash or a disk has damaged can still be looked at.
    Log(L"a damaged counter file is set aside as %s", *aside);
  } else {
    Log(L"a damaged counter file cannot be set aside: %s", path);
  }
  return counters;
}

DataArray CIPCReporter::CounterItems() const {
  const DataArray items = ToItems(m_counters, CounterItem::kId, CounterItem::kCount);
  for (const DataBag& item : items.Bags()) item.Set(CounterItem::kReserve, 0);
  return items;
}

DataArray CIPCReporter::StateBitItems() const {
  return ToItems(m_stateBits, StateBitItem::kIndex, StateBitItem::kValue);
}

DataArray CIPCReporter::StateByteItems() const {
  return ToItems(m_stateBytes, StateByteItem::kIndex, StateByteItem::kValue);
}

void CIPCReporter::Clear() {
  m_counters.clear();
  m_stateBits.clear();
  m_stateBytes.clear();
}
