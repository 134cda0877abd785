// GoogleTest's Notification over a Win32 event, for the MinGW-w64 win32 thread model,
// whose standard library has no std::mutex or std::condition_variable. Included ahead
// of GoogleTest's own headers (GTEST_HAS_NOTIFICATION_ tells them it is there).
#pragma once

#include <windows.h>

namespace testing::internal {

class Notification {
public:
    Notification() : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~Notification() { CloseHandle(event_); }
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { SetEvent(event_); }
    void WaitForNotification() { WaitForSingleObject(event_, INFINITE); }

private:
    HANDLE event_;
};

}  // namespace testing::internal
