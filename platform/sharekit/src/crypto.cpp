#include <sharekit/crypto.h>

#include <sharekit/handle.h>
#include <sharekit/secret.h>

#include <bcrypt.h>

namespace {

void CloseAlgorithm(BCRYPT_ALG_HANDLE algorithm) { BCryptCloseAlgorithmProvider(algorithm, 0); }
void CloseHash(BCRYPT_HASH_HANDLE hash) { BCryptDestroyHash(hash); }

CZvBuffer Digest(LPCWSTR algorithmId, ULONG size, ByteSpan bytes) {
  UniqueResource<BCRYPT_ALG_HANDLE, CloseAlgorithm> algorithm;
  UniqueResource<BCRYPT_HASH_HANDLE, CloseHash> hash;
  SecretVector<BYTE> digest(size);
  const bool done = BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(algorithm.Put(), algorithmId, nullptr, 0)) &&
                    BCRYPT_SUCCESS(BCryptCreateHash(algorithm.Get(), hash.Put(), nullptr, 0, nullptr, 0, 0)) &&
                    BCRYPT_SUCCESS(BCryptHashData(hash.Get(), const_cast<BYTE*>(bytes.data()),
                                                  static_cast<ULONG>(bytes.size()), 0)) &&
                    BCRYPT_SUCCESS(BCryptFinishHash(hash.Get(), digest.data(), size, 0));
  return done ? CZvBuffer(digest) : CZvBuffer();
}

}  // namespace

namespace Util::Crypto {

CZvBuffer Md5(ByteSpan bytes) { return Digest(BCRYPT_MD5_ALGORITHM, 16, bytes); }

CZvBuffer Sha256(ByteSpan bytes) { return Digest(BCRYPT_SHA256_ALGORITHM, 32, bytes); }

CZvBuffer RandomBytes(size_t count) {
  SecretVector<BYTE> bytes(count);
  const auto status =
      BCryptGenRandom(nullptr, bytes.data(), static_cast<ULONG>(count), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
  return BCRYPT_SUCCESS(status) ? CZvBuffer(bytes) : CZvBuffer();
}

}  // namespace Util::Crypto
