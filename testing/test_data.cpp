#include "testing/test_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace testkit {

std::string TestDataPath(const std::string& name) {
  return std::string(PELORIN_TEST_DATA) + "/" + name;
}

std::string ReadTestData(const std::string& name) {
  std::ifstream in(TestDataPath(name), std::ios::binary);
  EXPECT_TRUE(in) << "no test file " << name;
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace testkit
