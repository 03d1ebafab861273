#include <gtest/gtest.h>
#include <sharekit/convert.h>
#include <sharekit/crypto.h>

#include <numeric>

#include "services/md5.h"
#include "services/tea.h"

namespace {

using Util::Encode::Decode16;
using Util::Encode::Encode16;

const TeaKey kKey = TeaKeyFromText(L"0123456789abcdef").value();

TEST(Md5, AgreesWithRfc1321) {
  const std::pair<std::string_view, LPCWSTR> kSuite[] = {
      {"", L"d41d8cd98f00b204e9800998ecf8427e"},
      {"a", L"0cc175b9c0f1b6a831c399e269772661"},
      {"abc", L"900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", L"f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", L"c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", L"d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       L"57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : kSuite) EXPECT_EQ(Encode16(ComputeMd5(AsBytes(text))), digest) << text;
}

TEST(Md5, AgreesWithWindowsAroundTheBlockBorders) {
  for (const size_t size : {55, 56, 63, 64, 65, 119, 120, 128}) {
    const std::vector<BYTE> data(size, 'x');
    EXPECT_EQ(Encode16(ComputeMd5(data)), Encode16(Util::Crypto::Md5(data))) << size;
  }
}

TEST(Tea, AgreesWithAnIndependentImplementation) {
  const TeaBlock block{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
  EXPECT_EQ(Encode16(TeaEncryptBlock(block, kKey)), L"5be3ce4976eccf4a");

  const CZvBuffer cipher = Decode16(L"7ec2cf723a87480bdfcc4d7f2c988696d947d4f2c565f9897ed13afd1296671e").value();
  EXPECT_EQ(AsChars(TeaDecrypt(cipher, kKey).value()), "sign me in, please");
}

TEST(Tea, GivesBackEveryLengthAndOnlyToItsOwnKey) {
  for (size_t size = 0; size <= 64; ++size) {
    std::vector<BYTE> plain(size);
    std::iota(plain.begin(), plain.end(), BYTE{1});
    const auto cipher = TeaEncrypt(plain, kKey);
    EXPECT_EQ(cipher.size(), (size + 17) / 8 * 8);
    EXPECT_EQ(TeaDecrypt(cipher, kKey), plain);
    EXPECT_FALSE(TeaDecrypt(cipher, TeaKey{}));
  }
  EXPECT_NE(TeaEncrypt({}, kKey), TeaEncrypt({}, kKey));
}

TEST(Tea, RefusesMalformedTextsAndKeys) {
  for (const size_t size : {0, 8, 17}) EXPECT_FALSE(TeaDecrypt(std::vector<BYTE>(size), kKey)) << size;
  for (const auto text : {L"", L"0123456789abcde", L"0123456789abcde\u00e9"}) EXPECT_FALSE(TeaKeyFromText(text));
}

}  // namespace
