// Verifying a signature is slow, so each path is verified once in a process and its verdict is never refreshed.
#pragma once

#include <sharekit/string.h>

#include <map>
#include <optional>

#include "security/signature/verifier.h"

class CSignVerifyCache {
 public:
  static CSignVerifyCache& GetInstance();

  // Empty when the file could not be judged; that is not remembered.
  std::optional<DWORD> GetVerdict(const CZvStringA& path);

 private:
  CSignVerifyCache();

  const CComPtr<IOvsVerAndSig> m_verifier = CreateRefCounted<OvsVerAndSig>();
  std::map<CZvStringW, DWORD> m_verdicts;
};

// Whether the file is known to carry a good embedded signature.
bool VerifyFileSigned(const CZvStringA& path);
