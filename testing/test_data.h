#pragma once
// Files kept for tests in testing/data/: inputs that once broke a reader of
// outside data, and small valid samples of the formats the game reads.
//
//   std::string bytes = testkit::ReadTestData("zip_bigsize.zip");

#include <string>

namespace testkit {

// A whole file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// Writes the bytes over the file.
void WriteFileBytes(const std::string& path, const std::string& bytes);

// The file's path in testing/data/.
std::string TestDataPath(const std::string& name);
// The file's bytes; empty (and a test failure) when it cannot be read.
std::string ReadTestData(const std::string& name);

}  // namespace testkit
