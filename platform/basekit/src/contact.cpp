#include <basekit/contact.h>

namespace {
Util::Contact::Self g_self;
}

void Util::Contact::SetSelf(Self self) { g_self = std::move(self); }

DWORD Util::Contact::GetSelfUin() { return g_self.uin; }

CZvStringW Util::Contact::GetPublicName(DWORD uin) { return uin == g_self.uin ? g_self.publicName : CZvStringW(); }

bool Util::Contact::IsFlagValid(DWORD uin, DWORD flag) { return uin == g_self.uin && (g_self.flags & flag) != 0; }

AccountType Util::Account::GetAccountType(DWORD uin) { return uin == g_self.uin ? g_self.type : AccountType::Number; }
