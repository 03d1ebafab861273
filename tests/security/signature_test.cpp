#include <sharekit/file.h>
#include <wintrust.h>

#include <mscat.h>

#include <cstring>

#include "pretend_product.h"
#include "security/signature/certificate_table.h"
#include "security/signature/verify_cache.h"
#include "support/mutations.h"

namespace {

class Signature : public PretendProduct {
 protected:
  Signature() {
    TrustTestRoot();
    folder = TestPath("Files");
    EXPECT_EQ(verifier->Init(0), S_OK);
  }

  DWORD Verdict(const char* sample, DWORD compareFlags = 0, const OvsSignerInfo* expected = nullptr) const {
    DWORD verdict = 99;
    EXPECT_EQ(verifier->VerifyFile(Sample(sample).c_str(), &verdict, compareFlags, expected, TRUE), S_OK) << sample;
    return verdict;
  }

  DWORD CatalogVerdict(const char* sample) const { return CatalogVerdict(Sample(sample)); }
  DWORD CatalogVerdict(const CZvStringA& path) const {
    DWORD verdict = 99;
    EXPECT_EQ(verifier->VerifyByCatalog(path.c_str(), &verdict), S_OK) << path;
    return verdict;
  }

  const CComPtr<IOvsVerAndSig> verifier = CreateRefCounted<OvsVerAndSig>();
};

TEST_F(Signature, OnlyATrustedSignatureCountsThoughItMayHaveExpired) {
  for (const char* good : {"signed1.exe", "expired.exe"}) EXPECT_EQ(Verdict(good), 1u) << good;
  for (const char* bad : {"tampered.exe", "untrusted.exe", "unsigned.exe", "root.cer", "missing.exe"}) {
    EXPECT_EQ(Verdict(bad), 0u) << bad;
  }

  // A file in no catalogue is judged by its own signature, and here an expired one is not forgiven.
  EXPECT_EQ(CatalogVerdict("signed1.exe"), 1u);
  EXPECT_EQ(CatalogVerdict("expired.exe"), 0u);

  DWORD verdict = 0;
  EXPECT_EQ(verifier->Uninit(0), S_OK);
  EXPECT_EQ(verifier->Uninit(0), E_FAIL);
  EXPECT_EQ(verifier->VerifyFile(Sample("signed1.exe").c_str(), &verdict, 0, nullptr, TRUE), E_FAIL);
}

// A catalogue installed on the machine vouches for a file that carries no signature of its own.
TEST_F(Signature, AFileIsTrustedByTheInstalledCatalogueThatListsIt) {
  EXPECT_EQ(CatalogVerdict("listed.txt"), 0u);

  HCATADMIN admin = nullptr;
  ASSERT_TRUE(CryptCATAdminAcquireContext(&admin, nullptr, 0));
  CZvStringW catalogue = AnsiToWide(Sample("listed.cat"));
  std::wstring name = L"signdeck_test.cat";
  const HCATINFO installed = CryptCATAdminAddCatalog(admin, catalogue.data(), name.data(), 0);
  const ScopeExit remove([&] {
    CryptCATAdminReleaseCatalogContext(admin, installed, 0);
    CryptCATAdminRemoveCatalog(admin, name.c_str(), 0);
    CryptCATAdminReleaseContext(admin, 0);
  });
  ASSERT_TRUE(installed) << GetLastError();

  EXPECT_EQ(CatalogVerdict("listed.txt"), 1u);
  const CZvStringA changed = TestPath("changed.txt");
  WriteTestFile(changed, AsBytes("A file that the catalogue vouches for!\n"));
  EXPECT_EQ(CatalogVerdict(changed), 0u);
}

TEST_F(Signature, NamesAndComparesTheSigner) {
  const CZvStringA file = Sample("signed1.exe");
  OvsSignerInfo signer{};
  DWORD total = 0;
  EXPECT_EQ(verifier->GetSignerInfo(Sample("unsigned.exe").c_str(), &signer, &total), E_FAIL);
  ASSERT_EQ(verifier->GetSignerInfo(file.c_str(), &signer, &total), S_OK);
  EXPECT_EQ(total, sizeof "TestRoot" + sizeof "Ovantic" + 2 + 12);

  std::vector<BYTE> issuer(signer.issuer.length), subject(signer.subject.length), serial(signer.serialNumber.length);
  signer.issuer.data = issuer.data();
  signer.subject.data = subject.data();
  signer.serialNumber.data = serial.data();
  ASSERT_EQ(verifier->GetSignerInfo(file.c_str(), &signer, &total), S_OK);
  EXPECT_STREQ(AsChars(issuer).data(), "TestRoot");
  EXPECT_STREQ(AsChars(subject).data(), "Ovantic");
  EXPECT_THAT(serial, testing::ElementsAre(0x34, 0x12));

  // The expired sample has the same issuer and serial number under another subject.
  EXPECT_EQ(Verdict("signed2.exe", kCompareIssuer | kCompareSubject | kCompareSerialNumber, &signer), 1u);
  EXPECT_EQ(Verdict("expired.exe", kCompareIssuer | kCompareSerialNumber, &signer), 1u);
  EXPECT_EQ(Verdict("expired.exe", kCompareSubject, &signer), 0u);

  // The untrusted one has a longer subject than the buffer holds.
  EXPECT_EQ(verifier->GetSignerInfo(Sample("untrusted.exe").c_str(), &signer, &total), E_FAIL);
}

TEST_F(Signature, AVerdictIsKeptForItsWholePathInAnyCase) {
  Put("a.exe", "signed1.exe");
  Put("b.exe", "tampered.exe");
  EXPECT_TRUE(VerifyFileSigned(folder + "\\a.exe"));

  const CZvStringA longFolder = folder + CZvStringA(260, '\\');
  EXPECT_TRUE(VerifyFileSigned(longFolder + "a.exe"));
  EXPECT_FALSE(VerifyFileSigned(longFolder + "b.exe"));

  Put("a.exe", "tampered.exe");
  EXPECT_TRUE(VerifyFileSigned(folder + "\\A.EXE"));

  EXPECT_EQ(CSignVerifyCache::GetInstance().GetVerdict(""), std::nullopt);
  EXPECT_EQ(CSignVerifyCache::GetInstance().GetVerdict(CZvStringA(600, 'a')), std::nullopt);
}

constexpr DWORD kTable = 0x180;

// Just the headers of an image, and 32 bytes with two certificate entries.
std::vector<BYTE> Image(WORD magic, IMAGE_DATA_DIRECTORY table, DWORD firstLength, DWORD secondLength) {
  std::vector<BYTE> image(kTable + 32);
  const auto put = [&](size_t offset, const auto& value) { std::memcpy(&image[offset], &value, sizeof value); };
  put(0, IMAGE_DOS_HEADER{.e_magic = IMAGE_DOS_SIGNATURE, .e_lfanew = 0x40});
  put(0x40, DWORD{IMAGE_NT_SIGNATURE});
  put(0x58, magic);
  put(0x40 + (magic == 0x20B ? 0xA8 : 0x98), table);
  put(kTable, firstLength);
  put(kTable + 16, secondLength);
  return image;
}

TEST(CertificateTable, IsWalkedWithinItsBounds) {
  const struct {
    const char* name;
    std::vector<BYTE> image;
    bool sound;
  } images[] = {
      {"padded entries", Image(0x10B, {kTable, 32}, 9, 16), true},
      {"64-bit", Image(0x20B, {kTable, 32}, 9, 16), true},
      {"unknown kind", Image(0x107, {}, 0, 0), true},
      {"no table", Image(0x10B, {}, 9, 16), false},
      {"empty entry", Image(0x20B, {kTable, 32}, 9, 0), false},
      {"table past the end", Image(0x10B, {kTable, 33}, 9, 16), false},
      {"table size that wraps", Image(0x10B, {kTable, 0 - kTable}, 9, 16), false},
      {"entry that wraps to the first", Image(0x10B, {kTable, 32}, 9, 0xFFFFFFF0), false},
  };
  for (const auto& [name, image, sound] : images) EXPECT_EQ(IsCertificateTableSound(image), sound) << name;

  EXPECT_TRUE(CheckPeCertificateTable(Sample("signed1.exe").c_str()));
  EXPECT_FALSE(CheckPeCertificateTable(Sample("unsigned.exe").c_str()));
}

TEST(CertificateTable, SurvivesDamagedImages) {
  int refused = 0;
  ForEachMutation(Image(0x10B, {kTable, 32}, 9, 16), 3000,
                  [&](ByteSpan image) { refused += !IsCertificateTableSound(image); });
  EXPECT_GT(refused, 0);
}

}  // namespace
