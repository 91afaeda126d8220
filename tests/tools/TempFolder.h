#pragma once

#include <filesystem>
#include <string>

namespace dominoes::tilegen::testing {

// A fresh, empty folder under the system's temporary folder, removed with everything in it when
// the test is done.
class TempFolder {
  public:
    explicit TempFolder(const std::string& label);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace dominoes::tilegen::testing
