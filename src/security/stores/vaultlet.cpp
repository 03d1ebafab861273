#include "security/stores/vaultlet.h"

#include <sharekit/byte_reader.h>
#include <sharekit/file.h>

#include <mutex>
#include <vector>

#include "security/product/layout.h"
#include "security/stores/store_settings.h"
#include "security/stores/wildcard.h"
#include "security/system/registry.h"

namespace {

constexpr char kStoragePath[] = R"(SentrelMgr\Vaultlet\Config)";
constexpr char kGlobalConfig[] = "GlobalConfig";

template <size_t PathLength>
struct ProtectedSoftwareEntry {
  BYTE productOwn[1056];
  wchar_t path[PathLength];
};
using OldEntry = ProtectedSoftwareEntry<260>;
using NewEntry = ProtectedSoftwareEntry<262>;
static_assert(sizeof(OldEntry) == 1576 && sizeof(NewEntry) == 1580);
constexpr DWORD kFirstVersionWithNewEntries = 420;

// A damaged store can claim any length, and a real list is thousands of times shorter than this.
constexpr DWORD kMaxListSize = 64 << 20;

template <class Entry>
bool HasMatchingEntry(ByteSpan entries, std::string_view pattern) {
  if (entries.size() % sizeof(Entry) != 0) return false;
  ByteReader reader(entries);
  while (const auto entry = reader.Read<Entry>()) {
    if (MatchWildcard(pattern, WideToAnsi(UpToTerminator(entry->path)), /*caseSensitive=*/false)) return true;
  }
  return false;
}

const CZvStringA& GetCachedInstallDir() {
  static CZvStringA folder;
  if (folder.empty()) folder = QueryRegStringValue(Sentrel::kProductKey, Sentrel::kInstallDir).value_or("");
  return folder;
}

CComPtr<IConfigMgr> OpenVaultletStore() {
  const CZvStringA file = GetSentrelDataFolder() + "VltCfg.dat";
  const auto store = CreateRefCounted<CConfigMgrImp>();
  if (store) store->SetFile(file.c_str(), ReadStoreSetting(StoreSetting::kVaultletMutex).c_str());
  return store;
}

// The content is the product's business; that it can be loaded shows that the account safe is installed.
bool LoadVaultletLib(const CZvStringA& installDir) {
  const auto library = installDir.empty() ? std::nullopt : FS::ReadAll(AnsiToWide(installDir + "\\VltLib.dat"));
  if (!library || library->IsEmpty()) return false;
  std::vector<BYTE> content(library->Bytes().begin(), library->Bytes().end());
  return ApplyStoreCipher(content);
}

// Only a value of exactly the record's size.
template <class Record>
std::optional<Record> ReadRecord(IConfigMgr* store, const char* name) {
  Record record{};
  DWORD size = 0;
  const bool whole = SUCCEEDED(store->Read(name, kStoragePath, &record, sizeof record, &size)) && size == sizeof record;
  return whole ? std::optional(record) : std::nullopt;
}

template <class Record>
HRESULT WriteRecord(IConfigMgr* store, const char* name, const Record& record) {
  DWORD written = 0;
  return store->Write(name, kStoragePath, &record, sizeof record, &written);
}

std::vector<BYTE> ReadList(IConfigMgr* store, const char* name) {
  DWORD size = 0;
  if (store->Read(name, kStoragePath, nullptr, 0, &size) != TYPE_E_BUFFERTOOSMALL || size > kMaxListSize) return {};
  try {
    std::vector<BYTE> list(size);
    if (FAILED(store->Read(name, kStoragePath, list.data(), size, &size))) return {};
    list.resize(size);
    return list;
  } catch (const std::bad_alloc&) {
    return {};  // A process that has run for long may not have so much in one piece.
  }
}

}  // namespace

bool ListsProtectedSoftware(ByteSpan entries, DWORD configVersion, std::string_view pattern) {
  return configVersion < kFirstVersionWithNewEntries ? HasMatchingEntry<OldEntry>(entries, pattern)
                                                     : HasMatchingEntry<NewEntry>(entries, pattern);
}

STDMETHODIMP CVaultletConfig::Init(DWORD) {
  m_store = OpenVaultletStore();
  if (!m_store || !LoadVaultletLib(GetCachedInstallDir())) return E_FAIL;
  WriteRecord(m_store, "ConfigInitialized", DWORD{1});
  return S_OK;
}

STDMETHODIMP CVaultletConfig::Uninit(DWORD) {
  m_store.Reset();
  return S_OK;
}

STDMETHODIMP CVaultletConfig::GetGlobalConfig(BOOL fromStore, VaultletGlobalConfig* config) {
  if (fromStore) {
    if (!m_store) return E_FAIL;
    if (const auto stored = ReadRecord<VaultletGlobalConfig>(m_store, kGlobalConfig)) Remember(*stored);
  }
  const std::scoped_lock lock(m_cacheLock);
  return ReturnValue(config, m_cache, E_FAIL);
}

STDMETHODIMP CVaultletConfig::SetGlobalConfig(VaultletGlobalConfig config) {
  if (!m_store) return S_OK;
  const HRESULT result = WriteRecord(m_store, kGlobalConfig, config);
  if (SUCCEEDED(result)) Remember(config);
  return result;
}

STDMETHODIMP_(BOOL) CVaultletConfig::IsProtectedSoftware(const char* pattern, BOOL* result) {
  if (!m_store || !pattern || !result) return FALSE;
  const DWORD version = ReadRecord<DWORD>(m_store, "ConfigVersion").value_or(0);
  return *result = ListsProtectedSoftware(ReadList(m_store, "ProtectedSoftware"), version, pattern);
}

void CVaultletConfig::Remember(const VaultletGlobalConfig& config) {
  const std::scoped_lock lock(m_cacheLock);
  m_cache = config;
}

STDMETHODIMP CVaultletMgr::Init(DWORD) {
  if (!m_com) m_com.emplace();
  return S_OK;
}

STDMETHODIMP CVaultletMgr::Uninit(DWORD) {
  m_config.Reset();
  m_com.reset();
  return S_OK;
}

STDMETHODIMP CVaultletMgr::SetConfig(IVaultletConfig* config) {
  m_config = config;
  return S_OK;
}
