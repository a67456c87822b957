#pragma once
// A fresh temporary data directory for one test: PELORIN_DATA_DIR points at
// it while the object lives; afterwards the old value is back and the
// directory is gone.

#include <optional>
#include <string>

#include "testing/engine_fixture.h"

namespace testkit {

class TempDataDir {
 public:
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::string& path() const { return path_; }
  // A path below the directory.
  std::string Path(const std::string& relative) const { return path_ + "/" + relative; }
  void WriteFile(const std::string& relative, const std::string& bytes) const;

 private:
  std::string path_;
  std::optional<std::string> previous_;
};

// An engine test whose data directory is fresh, set before the engine reset
// so every service starts from an empty directory.
class DataDirTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  const TempDataDir& dataDir() const { return *dir_; }

 private:
  std::optional<TempDataDir> dir_;
};

}  // namespace testkit
