/*
 * Lowers the process's soft file-size limit for the life of a FileSizeLimit. It first saves the
 * previous limit and SIGXFSZ action and sets that signal to be ignored, and the destructor puts
 * both back.
 */
#include "tests/support/file_size_limit.h"

#include <cerrno>
#include <system_error>

namespace testing_support {

namespace {

void Check(int result, const char* what) {
    if (result != 0) throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

FileSizeLimit::FileSizeLimit(std::uintmax_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    Check(getrlimit(RLIMIT_FSIZE, &previous_limit_), "getrlimit(RLIMIT_FSIZE)");
    Check(sigaction(SIGXFSZ, &ignore, &previous_action_), "sigaction(SIGXFSZ)");
    rlimit lowered = previous_limit_;
    // Only the soft limit changes; the hard limit stays, so the destructor may raise the soft one
    // back.
    lowered.rlim_cur = static_cast<rlim_t>(bytes);
    // On failure the saved signal action is restored here, since a throwing constructor never gets
    // its destructor run.
    if (setrlimit(RLIMIT_FSIZE, &lowered) != 0) {
        const int error = errno;
        sigaction(SIGXFSZ, &previous_action_, nullptr);
        throw std::system_error(error, std::generic_category(), "setrlimit(RLIMIT_FSIZE)");
    }
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_limit_);
    sigaction(SIGXFSZ, &previous_action_, nullptr);
}

}  // namespace testing_support
