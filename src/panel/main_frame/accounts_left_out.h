// The accounts of several that one attempt could not sign in, and the one message that tells the user of them all.
#pragma once

#include <vector>

#include "panel/account_names.h"
#include "panel/refusal.h"

struct AccountsLeftOut {
  std::vector<CZvStringW> signedIn;  // Already signed in on this computer, so never handed to a process.
  bool tooManyClients = false;       // Some were not handed over, as no further client could run.
  std::vector<CZvStringW> lost;      // Their process could not start, or ended without a word.

  bool IsEmpty() const { return signedIn.empty() && !tooManyClients && lost.empty(); }

  void Refused(const CZvStringW& account, const LoginRefusal& refusal) {
    if (refusal.code == LoginResult::AlreadyLoggedIn) {
      signedIn.push_back(account);
    } else {
      tooManyClients = true;
    }
  }

  CZvStringW Describe() const {
    std::vector<CZvStringW> sentences;
    if (signedIn.size() == 1) sentences.push_back(FormatAlreadySignedIn(signedIn.front()));
    if (signedIn.size() > 1) sentences.push_back(FormatNamingAccounts(signedIn, L"", L"Multi_AlreadySignedIn"));
    if (tooManyClients) sentences.push_back(LoadPlatformString(L"Signdeck_ExceedAppNum"));
    if (!lost.empty()) sentences.push_back(FormatNamingAccounts(lost, L"Multi_Lost", L"Multi_Lost"));
    return JoinTexts(sentences, L" ");
  }
};
