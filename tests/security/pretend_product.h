// Installs parts of a pretend security product on the machine that the tests run on, and removes them again.
#pragma once

#include <gmock/gmock.h>
#include <sharekit/handle.h>

#include "security/sentrel_mgr.h"
#include "security/system/ansi_text.h"

// Spelt out here, apart from the code's own constants, because they are the product's to choose.
inline constexpr char kProductKey[] = R"(Software\Ovantic\SentrelMgr)";
inline constexpr char kDriverKey[] = R"(SYSTEM\CurrentControlSet\Services\OvsKSP)";
inline constexpr char kRunKey[] = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Run)";

// In the test's own folder.
CZvStringA TestPath(std::string_view name);
// One of the files that fixture.py makes.
CZvStringA Sample(std::string_view name);

void WriteTestFile(const CZvStringA& path, ByteSpan content);

void SetMachineValue(const char* key, const char* name, DWORD type, ByteSpan data);
void SetMachineValue(const char* key, const char* name, const CZvStringA& text);
void SetMachineValue(const char* key, const char* name, DWORD number);
void DeleteMachineValue(const char* key, const char* name);

// Starts and ends with no trace of the product. The stores go to the test's folder.
class PretendProduct : public testing::Test {
 protected:
  PretendProduct();
  ~PretendProduct() override;

  static void TrustTestRoot();

  // Registers the product in a folder of its own and puts well-signed copies of its programs there.
  void Install(std::string_view folderName = "Sentrel Mgr");
  // Replaces a file of the installation by a sample; null removes it.
  void Put(const char* file, const char* sample) const;

  void InstallDriver(const char* imagePath) const;
  void InstallService(DWORD startType) const;
  static void StartRtpService();

  const CComPtr<ISentrelMgr> product = CreateComObject<CSentrelMgr>();
  CZvStringA folder;

 private:
  static void Uninstall();
};
