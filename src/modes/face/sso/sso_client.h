// Has the single-sign-on platform check the password of an account that is about to be enrolled. Its answer reaches
// the main window as WM_COPYDATA, and goes on from there as FaceLoginEvents::CheckAccountResult.
#pragma once

#include <signhub/platform.h>

#include "modes/face/face_events.h"

class CSSOClient {
 public:
  explicit CSSOClient(HWND resultWindow) : m_resultWindow(resultWindow) {}

  // False when no request was made, so that no answer will come.
  bool CheckAccount(const CZvStringW& account, const CZvBuffer& digest);
  // An answer to any request but the latest is dropped.
  void OnCheckAccountResult(const COPYDATASTRUCT* message);
  void SaveCheckedAccountRecord() const;

  HWND GetResultWindow() const { return m_resultWindow; }

 private:
  void Init();
  CComPtr<ISSOContext> CreateContext() const;
  DataBag CreateData() const;
  CComPtr<ISSOBuffer> CreateBuffer(ByteSpan bytes) const;
  std::optional<AccountCheck> ReadAnswer(const COPYDATASTRUCT& message) const;

  HWND m_resultWindow;
  CComPtr<ISSOPlatform> m_platform;
  DWORD m_appHandle = 0;
  CZvStringW m_accessKey;
  CZvStringW m_checkedAccount;
  DWORD m_request = 0;  // The number of the latest request, which its answer carries.
};

// These use the one client of the process, which the first check makes.
bool StartFaceAccountCheck(HWND resultWindow, const CZvStringW& account, const CZvBuffer& digest);
void ForwardSSOResult(const COPYDATASTRUCT* message);
void SaveCheckedAccountRecord();

// Only while this is set is a WM_COPYDATA taken for an answer.
void SetSSOCheckPending(bool pending);
bool IsSSOCheckPending();
