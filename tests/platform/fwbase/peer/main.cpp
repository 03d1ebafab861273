// A login process in miniature:  fwbase_peer MAPPING_NAME
// It takes account 1 from the record, greets the panel's window, publishes what it learnt and ends.
#include <fwbase/ipc_handler.h>
#include <fwbase/multi_login.h>

using namespace Util::MultiLogin;

int wmain(int count, wchar_t** arguments) {
  if (count != 2) return 2;
  SetCurMappingName(arguments[1]);

  sMultiAccountLoginInfo record{};
  ReadMultiLoginDataToFileMapping(arguments[1], sizeof record, record);
  WipeMultiLoginDigest(arguments[1], 1);

  const LRESULT answer = IPCHandler::SendMessageTo(IpcWnd_Host, WM_APP, 20, 22);
  IPCHandler::SetThreadId(IpcWnd_LoginProcess, GetCurrentThreadId());
  IPCHandler::SetShareInfo(L"peer", DataBag::Create()
                                        .Set(Key<CZvStringW>{L"account"}, record.account1)
                                        .Set(Key<BYTE>{L"digest"}, record.digest1[0])
                                        .Set(Key<int>{L"answer"}, answer));
  MarkLoginState(1, LoginState_Succeeded);
  return 0;
}
