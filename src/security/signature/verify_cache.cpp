#include "security/signature/verify_cache.h"

#include "security/system/ansi_text.h"

CSignVerifyCache& CSignVerifyCache::GetInstance() {
  static CSignVerifyCache cache;
  return cache;
}

CSignVerifyCache::CSignVerifyCache() {
  if (m_verifier) m_verifier->Init(0);
}

std::optional<DWORD> CSignVerifyCache::GetVerdict(const CZvStringA& path) {
  if (path.empty() || !m_verifier) return std::nullopt;
  const CZvStringW key = ToLower(AnsiToWide(path));
  if (const auto known = m_verdicts.find(key); known != m_verdicts.end()) return known->second;

  DWORD verdict = 0;
  if (FAILED(m_verifier->VerifyFile(path.c_str(), &verdict, 0, nullptr, /*checkCertificateTable=*/TRUE))) {
    return std::nullopt;
  }
  return m_verdicts[key] = verdict;
}

bool VerifyFileSigned(const CZvStringA& path) { return CSignVerifyCache::GetInstance().GetVerdict(path) > 0u; }
