// What the panel tells the host's usage statistics about itself and about a login. It stores none of it.
#pragma once

#include <signdeck/events.h>

void ReportPanelCreated();
void ReportLoginChoice(bool remember, bool autoLogin);
void ReportSavedAccountLogin(const CZvStringW& account);
// Whether the account is that of the last login, another saved one, or new.
void ReportAccountChoice(const CZvStringW& account);
// With the languages of the system and of the client.
void ReportLoginSucceeded();

struct PanelUsage {
  BYTE savedAccounts;
  WORD status;
  bool rememberPwd;
  bool autoLogin;
};

HRESULT CollectBitReportItems(IReportItemCollector* collector);
HRESULT CollectByteReportItems(IReportItemCollector* collector, const PanelUsage& usage);

// How the statistics spell a check box.
constexpr BYTE ChoiceValue(bool checked) { return checked ? 1 : 2; }
