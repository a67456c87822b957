#include "framework/uri_escape.h"

#include <gtest/gtest.h>

namespace {

TEST(UriEscapeTest, EscapeDataStringKeepsOnlyTheUnreservedSet) {
  struct Case {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b&c=d?e#f", "a%20b%26c%3Dd%3Fe%23f"},
      {"\n:/@+%", "%0A%3A%2F%40%2B%25"},
      {"【】", "%E3%80%90%E3%80%91"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(uri_escape::EscapeDataString(c.text), c.escaped) << c.text;
}

TEST(UriEscapeTest, PlainMailAddresses) {
  struct Case {
    const char* address;
    bool plain;
  } cases[] = {
      {"support@pelorin.example", true},
      {"a.b_c+d-e@mail-1.example.com", true},
      {"x@localhost", true},
      {"", false},
      {"support", false},
      {"@host.com", false},
      {"name@", false},
      {"a@b@c.com", false},
      {"a@b.com?cc=evil@x.com", false},
      {"a@b.com&body=x", false},
      {"a b@c.com", false},
      {"a@b..com", false},
      {"a@.b.com", false},
      {"a@b.com.", false},
      {"a@b_c.com", false},
      {"ä@b.com", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(uri_escape::IsPlainMailAddress(c.address), c.plain) << c.address;
}

}  // namespace
