// A folder of one test's own under the system's temporary directory: made anew under a
// name that no other test, and no other run of the same test, holds at the same time, and
// removed with everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string_view>

namespace testing_support {

class UniqueTemporaryFolder {
public:
    // The folder's name begins with the label, which says whose it is.
    explicit UniqueTemporaryFolder(std::string_view label);
    ~UniqueTemporaryFolder();
    UniqueTemporaryFolder(const UniqueTemporaryFolder&) = delete;
    UniqueTemporaryFolder& operator=(const UniqueTemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
