/*
 * Checks MaskSecrets directly, with no client or engine running, by comparing its whole output
 * with the expected text. One table covers several value types, near-miss key names and bodies cut
 * off early. A separate test feeds it one very long value.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/request_core.h"

namespace {

TEST(MaskSecretsTest, MasksTheValuesOfCredentialKeysOnly) {
  struct Case {
    std::string body, masked;
  } cases[] = {
      {R"({"deviceId":"abc","user_name":"tama"})", R"({"deviceId":"****","user_name":"tama"})"},
      {R"({"device_id" : "a\"b\\" , "x":1})", R"({"device_id" : "****" , "x":1})"},
      {R"({"change_code":12345})", R"({"change_code":"****"})"},
      {R"([{"invitation_code":"q"},{"invitation_code":true}])",
       R"([{"invitation_code":"****"},{"invitation_code":"****"}])"},
      {R"({"deviceIds":"keep","mydeviceId":"keep"})",
       R"({"deviceIds":"keep","mydeviceId":"keep"})"},
      {R"({"deviceId":"unterminated)", R"({"deviceId":"****")"},
      {R"({"deviceId":})", R"({"deviceId":})"},
      {R"({"deviceId")", R"({"deviceId")"},
      {"", ""},
  };
  // Whole texts are compared, so a change outside the masked values fails as well.
  for (const Case& c : cases) EXPECT_EQ(net::MaskSecrets(c.body), c.masked) << c.body;
}

TEST(MaskSecretsTest, LongSecretsAreMaskedWithoutDeepRecursion) {
  // 18,200 characters once overflowed the stack of a regex-based mask.
  const std::string body = R"({"deviceId":")" + std::string(200'000, 'a') + R"("})";
  // The end of the string is found by a loop, so stack use does not grow with its length.
  EXPECT_EQ(net::MaskSecrets(body), R"({"deviceId":"****"})");
}

}  // namespace
