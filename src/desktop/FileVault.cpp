/*
 * Seals short texts under one key that is kept in a file and cached in key_. Seal() loads the key
 * or makes it, puts room for the head before the text, encrypts in place and writes hexadecimal;
 * Unseal() goes the same way back, but never makes a key. A text of 5 bytes becomes a box of 12 +
 * 16 + 5 = 33 bytes, so 66 digits.
 */
#include "desktop/FileVault.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "engine/core/Files.h"

namespace twinpath {
namespace {

// A sealed text is the nonce, the tag and the encrypted bytes, in hexadecimal.
constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
constexpr int kHeadBytes = kNonceBytes + kTagBytes;

enum class Direction { Decrypt, Encrypt };

unsigned char* BytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

/// Turns what follows the head of `box`, in place. Encrypting writes the tag, and decrypting checks it.
bool RunCipher(Direction direction, std::string& key, std::string& box) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owned(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owned.get();
  const bool encrypt = direction == Direction::Encrypt;
  unsigned char* nonce = BytesOf(box);
  unsigned char* tag = nonce + kNonceBytes;
  unsigned char* body = tag + kTagBytes;
  int length = 0;
  // The order is fixed by GCM: decrypting needs the tag before the final call, which checks it,
  // and encrypting has a tag to read only after that call. On false the body may already be
  // changed, so callers must drop the box.
  return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, BytesOf(key), nonce, encrypt) == 1 &&
         EVP_CipherUpdate(cipher, body, &length, body, static_cast<int>(box.size()) - kHeadBytes) == 1 &&
         (encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_AEAD_SET_TAG, kTagBytes, tag) == 1) &&
         EVP_CipherFinal_ex(cipher, body + length, &length) == 1 &&
         (!encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_AEAD_GET_TAG, kTagBytes, tag) == 1);
}

}  // namespace

std::optional<std::string> FileVault::Seal(std::string_view plain) {
  if (!LoadKey() && !MakeKey()) return std::nullopt;
  std::string box = std::string(kHeadBytes, '\0').append(plain);
  // The nonce must be fresh for each text, as GCM loses its protection when one repeats under the
  // same key.
  if (RAND_bytes(BytesOf(box), kNonceBytes) != 1 || !RunCipher(Direction::Encrypt, key_, box)) {
    return std::nullopt;
  }
  return fmt::format("{:02x}", fmt::join(BytesOf(box), BytesOf(box) + box.size(), ""));
}

std::optional<std::string> FileVault::Unseal(std::string_view sealed) {
  std::string box(sealed.size() / 2, '\0');
  size_t length = 0;
  // An odd digit count fails to parse, and an embedded null ends the text early, so length falls
  // short of the box. The last test keeps the body's size from going negative in RunCipher().
  const bool isWellFormed =
      OPENSSL_hexstr2buf_ex(BytesOf(box), box.size(), &length, std::string(sealed).c_str(), '\0') == 1 &&
      length == box.size() && length >= kHeadBytes;
  if (!isWellFormed || !LoadKey() || !RunCipher(Direction::Decrypt, key_, box)) return std::nullopt;
  return box.substr(kHeadBytes);
}

bool FileVault::LoadKey() {
  // A failed read leaves a key of the wrong size, so the next call tries the file again.
  if (key_.size() != kKeyBytes) key_ = ReadWholeFile(keyFile_).value_or("");
  return key_.size() == kKeyBytes;
}

bool FileVault::MakeKey() {
  std::string key(kKeyBytes, '\0');
  if (RAND_priv_bytes(BytesOf(key), kKeyBytes) != 1) return false;
  // A damaged file is made anew rather than rewritten, so that the key is never under looser permissions.
  unlink(keyFile_.c_str());
  // O_EXCL insists on a new file, so the owner-only mode is sure to apply.
  const int file = open(keyFile_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return false;
  // The key must reach the disk before anything is sealed with it, or that text could be lost for
  // good. A short write leaves a file that LoadKey() turns down by its size.
  const bool isKept = write(file, key.data(), kKeyBytes) == kKeyBytes && fsync(file) == 0;
  close(file);
  if (isKept) key_ = std::move(key);
  return isKept;
}

}  // namespace twinpath
