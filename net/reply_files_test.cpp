/*
 * Covers the path cutting on its own, then the file transport against a temporary directory. The
 * transport is called directly, and its requests are checked at once, with no frame stepped.
 */
#include "net/reply_files.h"

#include <gtest/gtest.h>

#include "testing/temp_data_dir.h"

namespace {

class ReplyFilesTest : public testkit::EngineTest {};

TEST_F(ReplyFilesTest, EndpointPathDropsHostAndQuery) {
  EXPECT_EQ(net::EndpointPath("https://api.example.com/user/loadAdStatus"), "/user/loadAdStatus");
  EXPECT_EQ(net::EndpointPath("http://127.0.0.1:80/News/GetNews?x=1"), "/News/GetNews");
  EXPECT_EQ(net::EndpointPath("https://api.example.com"), "");
  EXPECT_EQ(net::EndpointPath("/user/updateFurnitureStatus"), "/user/updateFurnitureStatus");
}

TEST_F(ReplyFilesTest, EachRequestIsAnsweredFromItsFileOrFails) {
  testkit::TempDataDir dir;
  dir.WriteFile("user/loadAdStatus.json", "{\"adList\": []}\n");
  // This file really exists where "/user/../secret" would lead, so that url can fail only through
  // the path check.
  dir.WriteFile("secret.json", "{}");
  auto transport = net::ReplyFiles(dir.path());
  auto ok = transport("https://api.example.com/user/loadAdStatus", {{"device_id", "d"}}, 10);
  ASSERT_TRUE(ok->isDone());
  EXPECT_EQ(ok->error(), "");
  EXPECT_EQ(ok->text(), "{\"adList\": []}");
  // In turn: a path with no file, a path that climbs out of its folder, and a url with no path.
  for (const char* url : {"https://api.example.com/user/missing",
                          "https://api.example.com/user/../secret", "https://api.example.com"}) {
    auto failed = transport(url, {}, 10);
    ASSERT_TRUE(failed->isDone()) << url;
    EXPECT_NE(failed->error(), "") << url;
    EXPECT_EQ(failed->text(), "") << url;
  }
}

}  // namespace
