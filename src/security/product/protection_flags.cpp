#include "security/product/protection_flags.h"

#include <array>

#include "security/stores/storage_value.h"
#include "security/stores/vaultlet.h"

namespace {

using RtpStateRecord = std::array<DWORD, 8>;

// What each of the record's first switches is worth in the mask.
constexpr std::array<DWORD, 4> kSwitchWeights{8, 16, 4, 2};
// In an old record this one was the vulnerability switch, which now has a value of its own.
constexpr size_t kReusedSwitch = 3;

class CVaultletReader {
 public:
  CVaultletReader() = default;
  CVaultletReader(const CVaultletReader&) = delete;
  CVaultletReader& operator=(const CVaultletReader&) = delete;
  ~CVaultletReader() { Close(); }

  void Open() {
    if (!m_config || !m_manager) return;
    m_config->Init(0);
    m_manager->Init(0);
    m_manager->SetConfig(m_config);
  }

  bool GuardsClient() const {
    VaultletGlobalConfig config{};
    BOOL listed = FALSE;
    return m_config && SUCCEEDED(m_config->GetGlobalConfig(/*fromStore=*/TRUE, &config)) && config.enabled &&
           m_config->IsProtectedSoftware(R"(*\yuvo.exe)", &listed);
  }

 private:
  void Close() {
    if (m_config) m_config->Uninit(0);
    if (m_manager) m_manager->Uninit(0);
  }

  const CComPtr<IVaultletConfig> m_config = CreateRefCounted<CVaultletConfig>();
  const CComPtr<IVaultletMgr> m_manager = CreateRefCounted<CVaultletMgr>();
};

class CRtpStateReader {
 public:
  bool Open() { return m_store && SUCCEEDED(m_store->Init(0)); }

  // Writes only where a value is truly missing: one that is locked, damaged or longer than we know is the product's.
  std::optional<RtpStateRecord> ReadRtpState() const {
    RtpStateRecord record{};
    DWORD size = 0;
    const HRESULT current = m_store->Read(kRtpState, record.data(), sizeof record, &size);
    if (SUCCEEDED(current)) return record;
    if (!IsValueMissing(current)) return std::nullopt;

    const HRESULT old = m_store->Read(kOldRtpState, record.data(), sizeof record, &size);
    if (SUCCEEDED(old)) {
      if (std::exchange(record[kReusedSwitch], 1) != 0) Write(kVulnerabilityState, DWORD{1});
      Write(kRtpState, record);
      return record;
    }
    if (IsValueMissing(old)) {
      record[kReusedSwitch] = 1;
      Write(kRtpState, record);
      Write(kVulnerabilityState, DWORD{0});
    }
    return std::nullopt;
  }

 private:
  static constexpr char kRtpState[] = "RtpStateNew";
  static constexpr char kOldRtpState[] = "RtpState";
  static constexpr char kVulnerabilityState[] = "VulRtpState";

  template <class Value>
  void Write(const char* name, const Value& value) const {
    DWORD written = 0;
    m_store->Write(name, &value, sizeof value, &written);
  }

  const CComPtr<IConfigFile> m_store = CreateRefCounted<CConfigFile>();
};

}  // namespace

std::optional<DWORD> QueryProtectionFlags() {
  CVaultletReader accountSafe;
  accountSafe.Open();
  DWORD mask = accountSafe.GuardsClient() ? 1 : 0;

  CRtpStateReader protection;
  const auto switches = protection.Open() ? protection.ReadRtpState() : std::nullopt;
  if (!switches) return std::nullopt;
  for (size_t index = 0; index < kSwitchWeights.size(); ++index) mask += kSwitchWeights[index] * (*switches)[index];
  return mask;
}
