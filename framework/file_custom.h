#pragma once
// Creating and opening files in the app's own storage. A returned stream is
// open for reading and writing and belongs to the caller.

#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace framework_detail {
// Reports one failure: the title, the path concerned and the error's text.
using FileFailure = std::function<void(const std::string& title, const std::string& path,
                                       const std::string& error)>;
// The creation steps shared by FileCustom and QV::FileExtensions.
std::unique_ptr<std::fstream> CreateFile(const std::string& path, bool force,
                                         const FileFailure& report);
}  // namespace framework_detail

namespace Velkor {

class FileCustom {
 public:
  // Makes the folders on the way, then a new empty file (an existing one is
  // replaced when `force`, else opened as it is); null on any failure.
  static std::unique_ptr<std::fstream> Create(const std::string& path, bool force = true);
};

}  // namespace Velkor
