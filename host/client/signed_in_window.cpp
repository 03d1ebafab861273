#include "host/client/signed_in_window.h"

#include <fwbase/product.h>
#include <sharekit/core.h>
#include <signdeck/account_service.h>
#include <wk/bubble_tip.h>
#include <wk/controls.h>
#include <wk/wk.h>

#include "host/client/event_listener.h"
#include "host/client/find_control.h"
#include "host/core/texts.h"

namespace host {
namespace {

void ShowAccount(IWkFrame* window, const CZvStringW& account) {
  DataBag record;
  if (const auto accounts = QueryPlatformService<IZvAccountService>())
    accounts->GetAccountInfo(account.c_str(), &record);

  const CZvStringW nickName = Util::Contact::GetPublicName(Util::Contact::GetSelfUin());
  SetLabel(window, L"NickName", nickName);
  SetLabel(window, L"Account", account);
  if (const auto head = Find<IWkImageCtrl>(window, L"Head")) {
    head->SetImageFile(record.Get(AccountRecord::kHeadFile).c_str());
  }
}

}  // namespace

CComPtr<IWkFrame> OpenSignedInWindow(const CZvStringW& account, const RECT& place, std::function<void()> signOut) {
  CComPtr<IWkElement> element;
  Util::Wk::RawCreateWkElementByXtml(L"platformxtml:Host\\SignedIn.xml|SignedIn", &element, nullptr, L"");
  const CComQIPtr<IWkFrame> frame(element);
  HWND window = nullptr;
  if (!frame || FAILED(frame->GetHWND(&window))) return nullptr;

  ShowAccount(frame, account);
  Listen(Find<IWkButton>(frame, L"Close"), WkEvent::kClick, [frame](const DataBag&) { frame->Close(); });
  Listen(Find<IWkButton>(frame, L"SignOut"), WkEvent::kClick,
         [signOut = std::move(signOut)](const DataBag&) { signOut(); });
  Listen(Find<IWkButton>(frame, L"Minimize"), WkEvent::kClick,
         [frame](const DataBag&) { frame->ShowWindow(SW_MINIMIZE); });
  Listen(frame, WkEvent::kClosed, [](const DataBag&) { PostQuitMessage(EXIT_SUCCESS); });

  SetWindowTextW(window, (Util::Product::GetProductName() + L" - " + account).c_str());
  frame->SetPos(place.left, place.top);
  frame->SetSize(place.right - place.left, place.bottom - place.top);
  frame->ShowWindow(SW_SHOW);
  SetForegroundWindow(window);
  return frame;
}

void ShowChoicesNotSaved(IWkFrame* window) {
  // Under the note, where it hides nothing.
  const auto note = Find<IWkWin>(window, L"Note");
  RECT place{};
  if (!note || FAILED(note->GetScreenRect(&place))) return;
  const CZvStringW text = LoadText(L"SignedIn_NotSaved");
  Util::Wk::ShowBubbleTip(note, {.name = L"NotSaved",
                                 .text = text,
                                 .corner = L"TOPCENTER",
                                 .point = {(place.left + place.right) / 2, place.bottom},
                                 .style = L"BubbleNote"});
}

}  // namespace host
