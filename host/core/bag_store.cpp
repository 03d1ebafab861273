#include "host/core/bag_store.h"

#include <sharekit/clock.h>
#include <sharekit/convert.h>
#include <sharekit/crypto.h>
#include <sharekit/file.h>
#include <sharekit/log.h>

namespace host {
namespace {

constexpr auto kLockTimeout = 10s;
// Far above what the client keeps in a store, and far below what a 32-bit process can read whole.
constexpr uint64_t kMaxStoreSize = 16 << 20;

CZvStringW MutexNameFor(const CZvStringW& path) {
  return L"Yuvo.Store." + Util::Encode::Encode16(Util::Crypto::Md5(AsBytes(ToLower(path))));
}

bool HaveSameValue(const DataBag& first, const DataBag& second, LPCWSTR key) {
  const auto bytesOf = [key](const DataBag& bag) {
    const DataBag alone = DataBag::Create();
    if (bag) bag->CopyFieldTo(key, alone);
    return alone.ToBuffer();
  };
  return bytesOf(first) == bytesOf(second);
}

// Whatever differs between `base` and `theirs` goes into `ours`, except where we changed the same value too.
void Merge(const DataBag& ours, const DataBag& base, const DataBag& theirs) {
  std::vector<CZvStringW> keys = theirs.Keys();
  for (const CZvStringW& key : base.Keys()) {
    if (theirs.TypeOf(key.c_str()) == ZvType::None) keys.push_back(key);
  }

  for (const CZvStringW& name : keys) {
    const LPCWSTR key = name.c_str();
    if (ours.OpenChild(key) && theirs.OpenChild(key)) {
      Merge(ours.OpenChild(key), base.OpenChild(key), theirs.OpenChild(key));
    } else if (HaveSameValue(ours, base, key) && !HaveSameValue(theirs, base, key)) {
      if (FAILED(theirs->CopyFieldTo(key, ours))) ours->RemoveField(key, ours.TypeOf(key));
    }
  }
}

bool SetAside(const CZvStringW& path) {
  const auto aside = FS::SetAside(path);
  if (aside) ZvLog::Write(L"Store", L"a damaged file is set aside as " + *aside);
  return aside.has_value();
}

// Windows' own words for what just failed, with the code for those who search for it.
CZvStringW LastErrorText() {
  const DWORD error = GetLastError();
  wchar_t text[256] = L"";
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text, std::size(text),
                 nullptr);
  return Format(L"error %lu, %s", error, Trim(text));
}

// The file's bag, or an empty one when the file is damaged; nothing when it is there but cannot be read, or not now.
std::optional<DataBag> ReadStoreFile(const CZvStringW& path) {
  if (FS::GetFileSize(path).value_or(0) > kMaxStoreSize) return DataBag();
  const auto bytes = FS::ReadAll(path);
  return bytes ? DataBag::Load(*bytes) : std::nullopt;
}

}  // namespace

BagStore::BagStore(CZvStringW path) : m_path(std::move(path)), m_mutex(MutexNameFor(m_path).c_str()) {}

DataBag BagStore::Read() {
  if (const MutexLock lock = m_mutex.Lock(kLockTimeout)) TakeInFile();
  return m_live;
}

bool BagStore::Save(const std::function<void(const DataBag&)>& change) {
  const MutexLock lock = m_mutex.Lock(kLockTimeout);
  const CZvStringW blocked = lock ? TakeInFile() : L"another process kept it locked";
  if (change) change(m_live);
  const CZvStringW failure = blocked.empty() ? WriteChanges() : blocked;
  if (failure.empty()) return true;
  ZvLog::Write(L"Store", Format(L"could not save %s: %s", m_path, failure));
  return false;
}

CZvStringW BagStore::WriteChanges() {
  const CZvBuffer bytes = m_live.ToBuffer();
  if (bytes == m_stored.ToBuffer()) return {};
  if (bytes.IsEmpty()) return L"its content could not be put into bytes";
  // Every reader would set such a file aside, and with it everything that it holds.
  if (bytes.GetSize() > kMaxStoreSize)
    return Format(L"%lu bytes are more than a store may hold", static_cast<unsigned long>(bytes.GetSize()));
  if (!FS::WriteAtomically(m_path, bytes)) return L"it cannot be written: " + LastErrorText();
  m_stored = m_live.Clone();
  return {};
}

// Why a file that is there must not be overwritten: it could be neither read nor set aside. Empty when it may.
CZvStringW BagStore::TakeInFile() {
  if (FS::IsFileExist(m_path)) {
    const auto stored = ReadStoreFile(m_path);
    if (!stored) return L"it cannot be read: " + LastErrorText();
    if (*stored) {
      Merge(m_live, m_stored, *stored);
      m_stored = *stored;
      return {};
    }
    if (!SetAside(m_path)) return L"it is damaged and cannot be set aside: " + LastErrorText();
  }
  m_stored = DataBag::Create();  // With the file gone, all that this process knows counts as not yet saved.
  return {};
}

}  // namespace host
