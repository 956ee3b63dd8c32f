/*
 * Checks the percent encoding of text, and which addresses count as loopback.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace twinpath {
namespace {

TEST(UrlTest, PercentEncodesAllButUnreservedBytes) {
  // The star is three bytes in UTF-8, each encoded by itself.
  EXPECT_EQ(PercentEncode("aZ9-._~ &=?%/\r\n星"), "aZ9-._~%20%26%3D%3F%25%2F%0D%0A%E6%98%9F");
  // The second argument lists further bytes to keep.
  EXPECT_EQ(PercentEncode("Json/a b.json", "/"), "Json/a%20b.json");
}

TEST(UrlTest, IsNotFooledByHostsThatLookLocal) {
  for (const char* url : {"http://127.0.0.1:80/a", "HTTP://localhost", "http://[::1]/", "http://127.8.9.1"}) {
    EXPECT_TRUE(ClassifyUrl(url).loopback) << url;
  }
  // What precedes an @ is user information, and a # ends the host.
  for (const char* url :
       {"http://127.0.0.1.example.com", "http://127.0.0.1@example.com", "http://localhost.example",
        "http://example.com#@127.0.0.1", "ftp://127.0.0.1", "127.0.0.1", ""}) {
    EXPECT_FALSE(ClassifyUrl(url).loopback) << url;
  }
}

}  // namespace
}  // namespace twinpath
