/*
 * Puts an input's bytes in a file, closed before its path goes to the reader.
 */
#include "fuzz/fuzz_support.h"

#include <fstream>

#include "platform/data_dir.h"

namespace fuzz {

std::string WriteScratch(const std::string& name, const std::string& bytes) {
  const std::string path = platform::DataPath(name);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return path;
}

}  // namespace fuzz
