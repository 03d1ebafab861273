/*
 * Checks an account's password digest and reports the verdict to the application's window.
 * Initialize must come first, since it sets that window and the key that the later calls are
 * tested against. CheckAccount only notes the request and starts a timer; when that fires, Judge
 * builds the answer and SendAnswer delivers it. One object is both platform and context, so all
 * contexts share one account and one pending answer.
 */
#include <com/class_factory.h>
#include <directory/directory.h>
#include <sharekit/convert.h>
#include <sharekit/core.h>
#include <sharekit/crypto.h>
#include <sharekit/timer.h>
#include <signhub/login_keeper.h>
#include <signhub/platform.h>

namespace {

constexpr auto kAnswerDelay = 300ms;
constexpr size_t kAccessKeySize = 16;

// A password that was to be remembered and could not be is of no use to the application, which relies on it later.
DataBag Judge(const CZvStringW& account, const CZvBuffer& digest, const DataBag& parameters) {
  const auto entry = FindDirectoryAccount(account);
  const bool accepted = entry && entry->Accepts(digest);
  const bool remember = parameters.Get(SSORequest::kLoginData).Get(SSORequest::kRememberLogin);
  const auto keeper = QueryPlatformService<ISSOLoginKeeper>();
  // Also true for a refused password, so it means something only together with accepted. The order
  // of the tests keeps a refused password from reaching RememberLogin. If the password is right
  // but RememberLogin fails, the answer has kSucceeded false and the error NotKept.
  const bool kept =
      !accepted || !remember || !keeper || SUCCEEDED(keeper->RememberLogin(account.c_str(), digest.GetBuffer()));

  const DataBag answer = DataBag::Create()
                             .Set(SSOAnswer::kAccount, account)
                             .Set(SSOAnswer::kService, SSOService::CheckAccount)
                             .Set(SSOAnswer::kRequest, parameters.Get(SSORequest::kRequest))
                             .Set(SSOAnswer::kSucceeded, accepted && kept);
  if (!accepted) return answer.Set(SSOAnswer::kError, SSOError::Refused);
  return kept ? answer : answer.Set(SSOAnswer::kError, SSOError::NotKept);
}

void SendAnswer(HWND window, const DataBag& answer) {
  const CZvBuffer bytes = answer.ToBuffer();
  COPYDATASTRUCT message{static_cast<DWORD>(SSOService::CheckAccount), bytes.GetSize(),
                         const_cast<BYTE*>(bytes.GetData())};
  // SendMessageW returns only when the window has handled the message, so bytes outlives the
  // pointer in it. A receiver that needs the data later has to copy it.
  SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&message));
}

// Serves one application, and so is its own context.
class CSSOPlatform : public CComObjectRoot<>, public ISSOPlatform, public ISSOContext {
 public:
  using Interfaces = InterfaceMap<ISSOPlatform, ISSOContext>;

  STDMETHODIMP Initialize(DWORD processId, LPCWSTR, HWND resultWindow, WORD, ISSOData*, ISSOData** result) override {
    m_app = processId;
    // A second Initialize replaces the key, and calls that bring the earlier one are then denied.
    m_accessKey = Util::Encode::Encode16(Util::Crypto::RandomBytes(kAccessKeySize));
    m_resultWindow = resultWindow;
    return DataBag::Create()
        .Set(SSOInitResult::kAppHandle, m_app)
        .Set(SSOInitResult::kAccessKey, m_accessKey)
        .CopyTo(result);
  }

  STDMETHODIMP CreateContext(DWORD app, LPCWSTR accessKey, ISSOContext** context) override {
    return Admits(app, accessKey) ? CComPtr<ISSOContext>(this).CopyTo(context) : E_ACCESSDENIED;
  }
  STDMETHODIMP CreateData(ISSOData** data) override { return Util::Data::CreateZvData().CopyTo(data); }
  STDMETHODIMP CreateBuffer(ISSOBuffer** buffer) override { return Util::Data::CreateZvBuffer().CopyTo(buffer); }

  STDMETHODIMP CheckAccount(DWORD app, LPCWSTR accessKey, SSOAccountKind accountKind, LPCWSTR account,
                            SSOPasswordKind passwordKind, ISSOBuffer* password, ISSOData* parameters) override {
    if (!Admits(app, accessKey)) return E_ACCESSDENIED;
    if (accountKind != SSOAccountKind::Text || passwordKind != SSOPasswordKind::Digest) return E_INVALIDARG;

    m_account = AsView(account);
    // SetTimeout first stops an unanswered check, so the new m_account is not judged with an old
    // digest. The clone keeps later changes to the caller's bag out of the verdict.
    m_answer.SetTimeout(kAnswerDelay, [this, digest = CZvBuffer(password), parameters = DataBag(parameters).Clone()] {
      SendAnswer(m_resultWindow, Judge(m_account, digest, parameters));
    });
    return S_OK;
  }

  STDMETHODIMP HandleService(DWORD app, LPCWSTR accessKey, SSOService, LPCWSTR account) override {
    if (!Admits(app, accessKey)) return E_ACCESSDENIED;
    // For another account the pending answer stays, and the call still succeeds.
    if (m_account == AsView(account)) m_answer.Stop();
    return S_OK;
  }

 private:
  bool Admits(DWORD app, LPCWSTR accessKey) const {
    // Before Initialize m_app is 0 and the key is empty; without the first test, a call with 0 and
    // an empty key would be admitted.
    return !m_accessKey.empty() && app == m_app && m_accessKey == AsView(accessKey);
  }

  DWORD m_app = 0;
  CZvStringW m_accessKey;
  HWND m_resultWindow = nullptr;
  CZvStringW m_account;
  ScopedTimer m_answer;
};

ClassFactory g_factory(CreateComInstance<CSSOPlatform>);

}  // namespace

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  return clsid == CLSID_SSOPlatform ? g_factory.QueryInterface(iid, out) : CLASS_E_CLASSNOTAVAILABLE;
}
