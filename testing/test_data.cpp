/*
 * Reads and writes whole files as raw bytes and finds the kept test inputs under the folder that
 * the build passes in as PELORIN_TEST_DATA.
 */
#include "testing/test_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace testkit {

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string TestDataPath(const std::string& name) {
  return std::string(PELORIN_TEST_DATA) + "/" + name;
}

std::string ReadTestData(const std::string& name) {
  // EXPECT rather than ASSERT, because ASSERT cannot return from a function with a value; the test
  // goes on with an empty string.
  EXPECT_TRUE(std::ifstream(TestDataPath(name))) << "no test file " << name;
  return ReadFileBytes(TestDataPath(name));
}

}  // namespace testkit
