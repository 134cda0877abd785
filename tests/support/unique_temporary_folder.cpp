#include "tests/support/unique_temporary_folder.h"

#include <cstdio>
#include <random>
#include <string>
#include <system_error>

namespace testing_support {

namespace fs = std::filesystem;

UniqueTemporaryFolder::UniqueTemporaryFolder(std::string_view label) {
    const fs::path base = fs::temp_directory_path();
    std::random_device random;
    // create_directory answers true only to the caller that made the folder, so a name
    // that another run took at the same moment is passed over.
    do {
        char suffix[20];
        std::snprintf(suffix, sizeof suffix, "-%08x%08x", random(), random());
        path_ = base / (std::string(label) + suffix);
    } while (!fs::create_directory(path_));
}

UniqueTemporaryFolder::~UniqueTemporaryFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

}  // namespace testing_support
