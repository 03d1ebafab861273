#include <aclapi.h>
#include <fwbase/ipc_handler.h>
#include <fwbase/multi_login.h>
#include <gtest/gtest.h>
#include <sharekit/handle.h>
#include <sharekit/system.h>

namespace {

using namespace Util::MultiLogin;

constexpr Key<int> kAnswer{L"answer"};

LRESULT CALLBACK Add(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return message == WM_APP ? wParam + lParam : DefWindowProcW(window, message, wParam, lParam);
}

// This process plays the panel.
class Ipc : public testing::Test {
 protected:
  void SetUp() override {
    SetWindowLongW(m_window.Get(), GWL_WNDPROC, reinterpret_cast<LONG>(Add));
    SetCurMappingName(L"panel");
    IPCHandler::SetHwnd(IpcWnd_Host, m_window.Get());
    IPCHandler::CreateMappingFile(kThreadIdMappingName, kThreadIdMappingSize);

    sMultiAccountLoginInfo record{.digest0 = {3}, .account1 = L"10002", .digest1 = {7}};
    ASSERT_EQ(WriteMultiLoginDataToFileMapping(L"panel", record), 840);
  }

  // Serves its messages until it has ended, and gives the id that its thread had.
  static DWORD RunPeer(const CZvStringW& mappingName) {
    CZvStringW command = Util::Sys::QuoteArgument(Util::Sys::GetExeDir() + L"\\fwbase_peer.exe") + L" " + mappingName;
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION peer{};
    EXPECT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &peer));
    const UniqueHandle process(peer.hProcess), thread(peer.hThread);
    for (MSG message; MsgWaitForMultipleObjects(1, &peer.hProcess, FALSE, INFINITE, QS_SENDMESSAGE) == 1;) {
      PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    }
    return peer.dwThreadId;
  }

  UniqueWindow m_window{CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
};

TEST_F(Ipc, WhatALoginProcessLeavesOutlivesIt) {
  MarkLoginState(1, LoginState_NoCancel);
  const DWORD peerThread = RunPeer(L"panel");

  const DataBag bag = IPCHandler::GetShareInfo(L"peer");
  EXPECT_EQ(bag.Get(Key<CZvStringW>{L"account"}), L"10002");
  EXPECT_EQ(bag.Get(Key<BYTE>{L"digest"}), 7);
  EXPECT_EQ(bag.Get(kAnswer), 42);
  EXPECT_EQ(IPCHandler::GetThreadId(IpcWnd_LoginProcess), peerThread);
  EXPECT_EQ(GetFLoginState(1), LoginState_NoCancel | LoginState_Succeeded);

  sMultiAccountLoginInfo record{};
  ASSERT_TRUE(ReadMultiLoginDataToFileMapping(L"panel", 840, record));
  EXPECT_EQ(record.digest1[0], 0) << "the peer's own digest is wiped";
  EXPECT_EQ(record.digest0[0], 3) << "and no other";
}

TEST_F(Ipc, AnotherMappingNameIsAnotherWorld) {
  RunPeer(L"other");
  EXPECT_FALSE(IPCHandler::GetShareInfo(L"peer"));
  EXPECT_EQ(IPCHandler::GetThreadId(IpcWnd_LoginProcess), 0u);
  EXPECT_EQ(GetFLoginState(1), LoginState_Running);

  SetCurMappingName(L"other");
  EXPECT_EQ(IPCHandler::GetHwnd(IpcWnd_Host), nullptr);
  EXPECT_EQ(IPCHandler::SendMessageTo(IpcWnd_Host, WM_APP, 1, 1), 0);
}

TEST_F(Ipc, BagsAreReplacedAndWithdrawnOneByOne) {
  IPCHandler::SetShareInfo(L"a", DataBag::Create().Set(kAnswer, 1));
  IPCHandler::SetShareInfo(L"b", DataBag::Create().Set(kAnswer, 2));
  IPCHandler::SetShareInfo(L"a", DataBag::Create().Set(kAnswer, 3));
  IPCHandler::SetShareInfo(L"b", nullptr);
  const CZvBuffer tooLarge(std::vector<BYTE>(2 << 20));
  EXPECT_FALSE(IPCHandler::SetShareInfo(L"a", DataBag::Create().Set(Key<CZvBuffer>{L"picture"}, tooLarge)));

  EXPECT_EQ(IPCHandler::GetShareInfo(L"a").Get(kAnswer), 3);
  EXPECT_FALSE(IPCHandler::GetShareInfo(L"b"));
}

TEST_F(Ipc, StatesStartAfreshAndTablesHaveEnds) {
  MarkLoginState(0, LoginState_Failed);
  SetFLoginState(0, LoginState_Cancelled);
  EXPECT_EQ(GetFLoginState(0), LoginState_Cancelled);
  MarkLoginState(0, LoginState_Running);
  EXPECT_EQ(GetFLoginState(0), LoginState_Running);

  MarkLoginState(3, LoginState_Failed);
  IPCHandler::SetHwnd(8, m_window.Get());
  IPCHandler::SetThreadId(4, 1);
  EXPECT_EQ(GetFLoginState(3), LoginState_Running);
  EXPECT_EQ(IPCHandler::GetHwnd(8), nullptr);
  EXPECT_EQ(IPCHandler::GetThreadId(4), 0u);
}

TEST_F(Ipc, TheRecordIsReadOnlyWholeAndTerminated) {
  sMultiAccountLoginInfo record{};
  EXPECT_FALSE(ReadMultiLoginDataToFileMapping(L"nobody", 840, record));
  EXPECT_FALSE(ReadMultiLoginDataToFileMapping(L"panel", 0, record));

  std::ranges::fill(record.account2, L'x');
  WriteMultiLoginDataToFileMapping(L"panel", record);
  ASSERT_TRUE(ReadMultiLoginDataToFileMapping(L"panel", 840, record));
  EXPECT_EQ(wcsnlen(record.account2, 128), 127u);
}

TEST_F(Ipc, MappingsAreOpenToTheUserAlone) {
  const UniqueHandle mapping(OpenFileMappingW(READ_CONTROL, FALSE, L"panel"));
  UniqueLocal<PSECURITY_DESCRIPTOR> descriptor;
  ACL* rules = nullptr;
  ASSERT_EQ(GetSecurityInfo(mapping.Get(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &rules,
                            nullptr, descriptor.Put()),
            DWORD{ERROR_SUCCESS});
  ASSERT_TRUE(rules);
  ASSERT_EQ(rules->AceCount, 1);

  ACCESS_ALLOWED_ACE* rule = nullptr;
  ASSERT_TRUE(GetAce(rules, 0, reinterpret_cast<void**>(&rule)));
  wchar_t name[256], domain[256];
  DWORD nameSize = 256, domainSize = 256;
  SID_NAME_USE kind{};
  ASSERT_TRUE(LookupAccountSidW(nullptr, &rule->SidStart, name, &nameSize, domain, &domainSize, &kind));
  EXPECT_EQ(kind, SidTypeUser);
}

}  // namespace
