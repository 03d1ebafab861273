#include <sharekit/computer_id.h>

#include <sharekit/crypto.h>
#include <sharekit/handle.h>

CComputerIDGenerator::Id CComputerIDGenerator::GenerateEx() {
  UniqueRegKey key;
  RegOpenKeyExW(HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Microsoft\Cryptography)", 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY,
                key.Put());
  wchar_t installation[64];
  DWORD size = sizeof installation;
  Id id{};
  if (key &&
      RegGetValueW(key.Get(), nullptr, L"MachineGuid", RRF_RT_REG_SZ, nullptr, installation, &size) == NO_ERROR) {
    // A digest, so that Windows' own identifier does not leave the machine.
    std::ranges::copy(Util::Crypto::Md5(AsBytes(installation)).Bytes(), id.begin());
  }
  return id;
}
