// The single-sign-on platform of Signhub.dll: it checks an account's password for an application, and answers later
// with a WM_COPYDATA that holds a saved bag.
#pragma once

#include <sharekit/data_bag.h>

inline constexpr CLSID CLSID_SSOPlatform = com::Guid("71b9c4e0-0d52-4e8a-a6f3-3c58e9b27d00");

// Its bags and buffers are those of Sharekit.
using ISSOData = IZvData;
using ISSOBuffer = IZvBuffer;

// The dwData of an answer.
enum class SSOService : DWORD {
  CheckAccount = 0x1980,
  Refused = 0x1981,
  Confirmed = 0x1982,
  ConfirmedByCode = 0x1984,
  ConfirmedByDevice = 0x1986,
};

enum class SSOAccountKind : int { Text = 1 };
enum class SSOPasswordKind : int { Digest = 2 };
enum class SSOError : int {
  TimeOut = 1,
  Refused = 2,
  NotKept = 3,  // The password was right, but what the application asked to be remembered could not be.
};

namespace SSOHeader {
inline constexpr Key<BYTE> kMainVersion{L"cAppIMHeaderMainVer"};
inline constexpr Key<BYTE> kSubVersion{L"cAppIMHeaderSubVer"};
inline constexpr Key<BYTE> kProtocolMainVersion{L"cAppNonIMHeaderMainVer"};
inline constexpr Key<BYTE> kProtocolSubVersion{L"cAppNonIMHeaderSubVer"};
inline constexpr Key<DWORD> kClientType{L"dwAppIMHeaderClientType"};
inline constexpr Key<DWORD> kPubNo{L"dwAppIMHeaderPubNo"};
}  // namespace SSOHeader

namespace SSOInitResult {
inline constexpr Key<DWORD> kAppHandle{L"dwSSO_Init_hAppHandle"};
inline constexpr Key<CZvStringW> kAccessKey{L"strSSO_Init_strAccessKey"};
}  // namespace SSOInitResult

namespace SSORequest {
inline constexpr Key<DataBag> kLoginData{L"dataSpecifyLoginData"};
inline constexpr Key<bool> kRememberLogin{L"bRememberPwdLogin"};  // Inside the login data.
// The application's own number for the request, which its answer carries back.
inline constexpr Key<DWORD> kRequest{L"dwSSO_In_Params_dwRequestID"};
}  // namespace SSORequest

namespace SSOAnswer {
inline constexpr Key<CZvStringW> kAccount{L"strSSO_In_Params_strInAccountValue"};
inline constexpr Key<SSOService> kService{L"dwSSO_In_Params_dwInServiceID"};
inline constexpr Key<DWORD> kRequest{SSORequest::kRequest.name};
inline constexpr Key<bool> kSucceeded{L"bSSO_Result_bSucceed"};
inline constexpr Key<SSOError> kError{L"nSSO_Result_nErrorType"};
}  // namespace SSOAnswer

// Every call brings the handle and the key that Initialize gave, or fails with E_ACCESSDENIED.
struct ISSOContext : IUnknown {
  // Replaces a check that has not been answered yet. The answer comes through the calling thread's message loop.
  STDMETHOD(CheckAccount)
  (DWORD app, LPCWSTR accessKey, SSOAccountKind accountKind, LPCWSTR account, SSOPasswordKind passwordKind,
   ISSOBuffer* password, ISSOData* parameters) = 0;
  // Says that the application has dealt with the account's request, which then gets no further answer.
  STDMETHOD(HandleService)(DWORD app, LPCWSTR accessKey, SSOService service, LPCWSTR account) = 0;
};
COM_UUID(ISSOContext, "71b9c4e0-0d52-4e8a-a6f3-3c58e9b27d01");

struct ISSOPlatform : IUnknown {
  STDMETHOD(Initialize)
  (DWORD processId, LPCWSTR product, HWND resultWindow, WORD version, ISSOData* header, ISSOData** result) = 0;
  STDMETHOD(CreateContext)(DWORD app, LPCWSTR accessKey, ISSOContext** context) = 0;
  STDMETHOD(CreateData)(ISSOData** data) = 0;
  STDMETHOD(CreateBuffer)(ISSOBuffer** buffer) = 0;
};
COM_UUID(ISSOPlatform, "71b9c4e0-0d52-4e8a-a6f3-3c58e9b27d02");
