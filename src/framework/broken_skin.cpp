#include "framework/broken_skin.h"

#include <sharekit/core.h>
#include <signdeck/host_services.h>
#include <wk/wk.h>

#include "framework/message_loop_end.h"
#include "services/resources.h"

void ShowBrokenSkinBox() {
  MessageBoxW(nullptr, LoadPlatformString(L"MsgBox_Text_FileBroken"), LoadPlatformString(L"MsgBox_Title_FileBroken"),
              MB_ICONERROR);
}

void EndClientApplication() {
  if (const auto application = QueryPlatformService<IAppService>()) {
    application->EndApplication();
    return;
  }
  Util::Wk::ClosePopupWindows();
  QuitMessageLoop();
}
