#include "security/safe_check_config_mgr.h"

#include <sharekit/convert.h>
#include <sharekit/file.h>

#include "security/scan_opt.h"
#include "services/resources.h"

namespace {

CZvStringW ConfigFile() { return FS::ConvertToPureFile(Format(L"%s%s", GetGlobalSysMiscPath(), L"EnvirConf.ini")); }

struct Option {
  static constexpr wchar_t kSection[] = L"Option";
  static constexpr DWORD kMaxLength = 256;

  LPCWSTR name;
  LPCWSTR fallback;

  CZvStringW Read() const {
    CZvStringW text(kMaxLength, L'\0');
    text.resize(GetPrivateProfileStringW(kSection, name, fallback, text.data(), kMaxLength, ConfigFile().c_str()));
    return text;
  }

  HRESULT Write(const CZvStringW& text) const {
    const CZvStringW file = ConfigFile();
    FS::CreateDirectoryW(FS::GetParentDirectory(file));
    return WritePrivateProfileStringW(kSection, name, text.c_str(), file.c_str()) ? S_OK : E_FAIL;
  }

  HRESULT ReadNumber(DWORD* value) const {
    return ReturnValue(value, Util::Convert::StringToDWord(Read()).value_or(0));
  }
  HRESULT WriteNumber(DWORD value) const { return Write(Format(L"%lu", value)); }
};

constexpr Option kScanOpt{L"ScanOpt", L""};
constexpr Option kLastSettingDate{L"LastSettingDate", L""};
constexpr Option kFirstOpen{L"FirstOpenSigndeck", L"1"};

}  // namespace

STDMETHODIMP CSafeCheckConfigMgr::WriteScanOpt(DWORD mode) { return kScanOpt.Write(EncodeScanOpt(mode)); }

STDMETHODIMP CSafeCheckConfigMgr::ReadScanOpt(DWORD* mode) { return ReturnValue(mode, DecodeScanOpt(kScanOpt.Read())); }

STDMETHODIMP CSafeCheckConfigMgr::WriteLastSettingDate(DWORD value) { return kLastSettingDate.WriteNumber(value); }

STDMETHODIMP CSafeCheckConfigMgr::ReadLastSettingDate(DWORD* value) { return kLastSettingDate.ReadNumber(value); }

STDMETHODIMP CSafeCheckConfigMgr::ReadFirstOpenSigndeck(DWORD* value) { return kFirstOpen.ReadNumber(value); }

STDMETHODIMP CSafeCheckConfigMgr::WriteFirstOpenSigndeck(DWORD value) { return kFirstOpen.WriteNumber(value); }
