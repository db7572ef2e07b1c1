// A fresh folder that is removed again with all that it holds.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/log.hpp"

namespace pellumar {

class TemporaryFolder {
 public:
  TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "pellumar-XXXXXX") {
    if (!mkdtemp(path_.data())) Fatal("{} cannot be created", path_);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace pellumar
