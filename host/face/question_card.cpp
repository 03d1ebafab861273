/*
 * Shows the card and runs a message loop of its own until there is an answer, the owner's window
 * is gone or the program quits. The listeners write to a local variable of this call, which stays
 * empty until the first answer.
 */
#include "host/face/question_card.h"

#include <sharekit/log.h>
#include <sharekit/message_queue.h>
#include <wk/wk.h>

#include "host/client/event_listener.h"
#include "host/client/find_control.h"

namespace host {
namespace {

constexpr wchar_t kLayout[] = L"platformxtml:Host\\Question.xml|Question";

}  // namespace

bool AskOnCard(IWkFrame* owner, const Question& question) {
  CComPtr<IWkElement> element;
  if (!owner || FAILED(Util::Wk::RawCreateWkElementByXtml(kLayout, &element, owner, L""))) return false;
  const CComQIPtr<IWkFrame> card(element);
  HWND window = nullptr;
  owner->GetHWND(&window);

  std::optional<bool> answer;
  const auto answerWith = [&](bool yes) {
    // The first answer stands, so a card that reports its closing after Yes does not turn it into
    // No.
    if (!answer) answer = yes;
  };
  Listen(card, WkEvent::kClosed, [&](const DataBag&) { answerWith(false); });
  Listen(Find(card, L"Yes"), WkEvent::kClick, [&](const DataBag&) { answerWith(true); });
  Listen(Find(card, L"No"), WkEvent::kClick, [&](const DataBag&) { answerWith(false); });
  SetLabel(card, L"Title", question.title);
  SetLabel(card, L"Text", question.text);
  if (const auto first = Find(card, question.yesFirst ? L"Yes" : L"No")) first->SetFocus();
  ZvLog::Write(L"Host", L"question asked: " + question.title);

  while (!answer && IsWindow(window)) {
    MSG message{};
    if (!Util::Messages::GetNext(message)) {
      // This loop has taken the quit message out of the queue; it is posted again so that the loop
      // outside ends too.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    // The letters of the two buttons, as the message box has them.
    if (message.message == WM_KEYDOWN && (message.wParam == 'Y' || message.wParam == 'N')) {
      // The key is not dispatched, so the focused control never sees it. Key codes of letters are
      // the capitals, with or without Shift.
      answerWith(message.wParam == 'Y');
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (card) card->Close();
  return answer.value_or(false);
}

}  // namespace host
