// A full disk on demand: while a FileSizeLimit lives, no file of this process grows past
// the given number of bytes; a write that would is cut short and then fails (EFBIG), as
// on a volume with no room left, instead of raising SIGXFSZ. The process's own limit and
// signal handling come back when it goes. POSIX (native tests).
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace testing_support {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uintmax_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_limit_{};
    struct sigaction previous_action_ {};
};

}  // namespace testing_support
