/*
 * Checks the crypto helpers against published test vectors and against damaged input that they
 * must refuse or replace. Hex builds the binary inputs, and ToHex turns most results back into
 * text, so a mismatch can be read against the expected digits. The tests share no state, and their
 * keys and texts are fixed, so each run checks the same bytes.
 */
#include "platform/crypto.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::crypto;

// Reads two digits at a time, so "603d" gives the bytes 0x60 and 0x3d. A lone last digit is
// dropped, and std::stoi throws when a pair holds no number.
Bytes Hex(std::string_view hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

// NIST SP 800-38A, F.2.5 and F.2.6 (CBC-AES256).
TEST(Crypto, Aes256CbcKnownVector) {
  Bytes key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
  Bytes plain =
      Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
          "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  std::string cipher =
      "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
      "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

  auto enc = Aes256CbcEncrypt(key, iv, plain);
  ASSERT_TRUE(enc);
  ASSERT_EQ(enc->size(), 80u);  // a whole block of padding after 64 bytes
  // The published vector has no padding, so only the first 64 bytes are compared; the last 16 are
  // the encrypted padding block.
  EXPECT_EQ(ToHex(Bytes(enc->begin(), enc->begin() + 64)), cipher);
  EXPECT_EQ(Aes256CbcDecrypt(key, iv, *enc), plain);
}

TEST(Crypto, AesPaddingAndFailures) {
  Bytes key(32, 7), iv(16, 9);
  // The sizes sit around the block edges: 15 bytes give (15 / 16 + 1) * 16 = 16, while 16 bytes
  // give 32, since a full block still gains a block of padding.
  for (size_t n : {0u, 1u, 15u, 16u, 17u}) {
    Bytes plain(n, 'a');
    auto enc = Aes256CbcEncrypt(key, iv, plain);
    ASSERT_TRUE(enc);
    EXPECT_EQ(enc->size(), (n / 16 + 1) * 16) << n;
    EXPECT_EQ(Aes256CbcDecrypt(key, iv, *enc), plain);
  }
  auto enc = *Aes256CbcEncrypt(key, iv, ToBytes("secret text"));
  Bytes otherKey(32, 8);
  // A wrong key shows only in the padding of the garbled result, which could look valid by chance;
  // fixed inputs keep the outcome the same on every run.
  EXPECT_FALSE(Aes256CbcDecrypt(otherKey, iv, enc));                           // bad padding
  EXPECT_FALSE(Aes256CbcDecrypt(key, iv, Bytes(enc.begin(), enc.end() - 1)));  // not whole blocks
  EXPECT_FALSE(Aes256CbcEncrypt(Bytes(31), iv, enc));
  EXPECT_FALSE(Aes256CbcEncrypt(key, Bytes(15), enc));
}

// RFC 6070.
TEST(Crypto, Pbkdf2HmacSha1Rfc6070) {
  struct Case {
    std::string password, salt;
    int iterations;
    size_t length;
    const char* hex;
  };
  // A length of 25 needs more than one 20-byte SHA-1 output, so it covers joining and cutting
  // blocks. The last case gives its string lengths because a plain literal would end at the
  // embedded zero byte.
  const Case cases[] = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
       "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToHex(Pbkdf2HmacSha1(ToBytes(c.password), ToBytes(c.salt), c.iterations, c.length)),
              c.hex)
        << c.password << " " << c.iterations;
}

// RFC 4648, section 10.
TEST(Crypto, Base64Rfc4648) {
  const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}};
  for (auto [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(ToBytes(plain)), encoded);
    EXPECT_EQ(Base64Decode(encoded), ToBytes(plain)) << encoded;
  }
  EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy"), ToBytes("foobar"));
  // In order: a length that is no multiple of four, a foreign character, data after padding,
  // padding in front, too much padding, and a foreign character before padding.
  for (const char* bad : {"Zm9", "Zm9v!A==", "Zg==Zg==", "=Zg=", "Z===", "Zm9vY*=="})
    EXPECT_FALSE(Base64Decode(bad)) << bad;
  // 256 bytes are 85 groups of three and one byte over, so the round trip covers each byte value
  // and a padded tail.
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST(Crypto, Sha256) {
  EXPECT_EQ(ToHex(Sha256(ToBytes("abc"))),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToHex(Sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Crypto, Utf16LittleEndian) {
  // A, hiragana a, and an emoji outside the basic plane (a surrogate pair).
  std::string text = "A\u3042\U0001F600";
  Bytes utf16 = Utf8ToUtf16Le(text);
  // U+1F600 less 0x10000 is 0xF600: its upper ten bits give D83D and its lower ten DE00, each
  // stored low byte first.
  EXPECT_EQ(ToHex(utf16), "410042303dd800de");
  EXPECT_EQ(Utf16LeToUtf8(utf16), text);
  EXPECT_EQ(Utf8ToUtf16Le("0123456789abcdef").size(), 32u);  // 16 characters, 32 key bytes

  EXPECT_EQ(Utf16LeToUtf8(Hex("3dd841")), "\uFFFD\uFFFD");  // lone high surrogate, odd byte
  // The literal is split because "\xffb" would be read as one longer hex escape.
  EXPECT_EQ(ToHex(Utf8ToUtf16Le("a\xff"
                                "b")),
            "6100fdff6200");                                // invalid byte
  EXPECT_EQ(ToHex(Utf8ToUtf16Le("\xe3\x81")), "fdff");      // cut-off sequence
  EXPECT_EQ(ToHex(Utf8ToUtf16Le("\xc0\xaf")), "fdfffdff");  // overlong form
}

}  // namespace
