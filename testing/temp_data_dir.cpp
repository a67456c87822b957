/*
 * Gives a test its own folder through PELORIN_DATA_DIR and puts the environment back afterwards;
 * the fixture makes it before the engine is set up and drops it after the engine's teardown.
 */
#include "testing/temp_data_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testkit {

TempDataDir::TempDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pelorin-test-XXXXXX").string();
  // mkdtemp replaces the X's in the buffer itself, so pattern then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  // An unset variable stays nullopt, so the destructor unsets it again rather than leaving it
  // empty.
  if (const char* old = std::getenv("PELORIN_DATA_DIR")) previous_ = old;
  setenv("PELORIN_DATA_DIR", path_.c_str(), 1);
}

TempDataDir::~TempDataDir() {
  if (previous_)
    setenv("PELORIN_DATA_DIR", previous_->c_str(), 1);
  else
    unsetenv("PELORIN_DATA_DIR");
  // With an error code, a failed removal is not thrown out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempDataDir::WriteFile(const std::string& relative, const std::string& bytes) const {
  std::filesystem::path p = Path(relative);
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

void DataDirTest::SetUp() {
  dir_.emplace();
  EngineTest::SetUp();
}

void DataDirTest::TearDown() {
  EngineTest::TearDown();
  dir_.reset();
}

}  // namespace testkit
