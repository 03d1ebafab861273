// The account box of a login form, with the head picture beside it. It lists the saved accounts and completes what is
// typed; the form that owns it is told which account to load, and shows that with ShowAccount.
#pragma once

#include <sharekit/handle.h>
#include <sharekit/timer.h>
#include <wk/login_controls.h>

#include "framework/event_binder.h"
#include "framework/message_binder.h"
#include "services/timers.h"

// The digest of what is typed, or placeholder bytes; empty for an empty or missing control.
CZvBuffer ReadPasswordData(IWkPwdCtrl* control);
void SetPasswordCue(IWkPwdCtrl* control);
// Dots that stand for a remembered password, or an empty field.
void ShowRememberedPassword(IWkPwdCtrl* control, bool remembered);

class AccountForm {
 public:
  // Only the first is required.
  struct Hooks {
    Handler<const CZvStringW&> loadAccount = {};
    // The delete mark of a list item: WkKey::kItem, to be answered with WkKey::kCancel.
    Handler<const DataBag&> deleteItem = {};
    // Enter while the list is closed.
    Handler<> enter = {};
    // Before anything else is done about a change of the text.
    Handler<> textChanged = {};
  };

  enum class Kind {
    Login,
    // The form that adds to the list of several accounts overlooks blanks and leading zeros when it completes, and
    // shrinks the frame around a small head picture in place of the picture.
    AddAccount,
  };

  explicit AccountForm(Hooks hooks, Kind kind = Kind::Login) : m_hooks(std::move(hooks)), m_kind(kind) {}

  // Any of the controls may be null.
  void Attach(IWkComboBox* box, IWkWin* image, IWkWin* imageFrame);
  void Detach();

  IWkComboBox* Box() const { return m_box; }
  CZvStringW Text() const { return ReadText(m_box, &IWkComboBox::GetText); }
  // The picture that is being shown.
  IWkImage* HeadImage() const { return m_head; }

  // No account is loaded on the user's behalf until the form is ready. It is not while its owner fills the controls.
  bool IsReady() const { return m_ready; }
  void SetReady(bool ready) { m_ready = ready; }
  ScopedValue<bool> Suspend() { return {m_ready, false}; }

  // Cue text, insets, font and head cover.
  void Dress();
  // Replaces the list with the saved accounts, or with some of them, and answers how many they are.
  size_t FillList(const std::function<bool(const CZvStringW& account)>& only = {});
  // Selects the account's item, or shows the bare text when it has none.
  void ShowAccount(const CZvStringW& account);
  // For an account that is not saved; the platform's default picture until this is set.
  void SetDefaultHeadPath(std::wstring_view path) { m_defaultHeadPath = path; }
  void ShowDefaultHeadImage();

  void SelectAll(bool noScroll);
  void ClearText();
  // A bubble at the box, until the text changes.
  void ShowTip(const CZvStringW& text);

  // Completes the text and has its account loaded. Also for after a saved account has been deleted.
  void OnTextChanged();

 private:
  enum class Async { SelectAll = 1 };

  void OnSelected();
  void OnKey(const DataBag& event);
  void OnDropDown();
  void OnItemImage(const DataBag& event);
  void OnAsyncCallback(Async);
  bool OnPaintImage(const tagBaseArg& message);
  void OnEditKey(const tagBaseArg& message);
  void OnTextRemoved();

  void LoadTypedAccount();
  CComPtr<IWkDropList> DropList() const;

  Hooks m_hooks;
  Kind m_kind;
  CZvStringW m_defaultHeadPath;

  bool m_ready = false;
  bool m_picked = false;        // The box holds a saved account, which has to be unloaded when the text leaves it.
  bool m_noCompletion = false;  // The coming change takes text away; completing would put it back.
  bool m_folded = false;        // The last change was a full-width character, which the input method then repeats.

  CComPtr<IWkComboBox> m_box;
  CComPtr<IWkWin> m_image;
  CComPtr<IWkWin> m_imageFrame;
  CComPtr<IWkImage> m_head;
  FrameEventBinder<AccountForm> m_events{this};
  FrameMessageBinder<AccountForm> m_messages{this};
  AsyncCallbacks<Async> m_async{this, &AccountForm::OnAsyncCallback};
};
