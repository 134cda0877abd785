// COM lifetimes tied to a scope: an interface released when it leaves scope, and the
// apartment that a piece of work joins for its own length. Win32 adapter layer.
#pragma once

#include <windows.h>
#include <objbase.h>

namespace toolkit {

// Releases a COM interface when it leaves scope.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ~ComPtr() {
        if (p_) p_->Release();
    }
    T** Out() { return &p_; }
    T* operator->() const { return p_; }
    T* Get() const { return p_; }

private:
    T* p_ = nullptr;
};

// NOTE: pictures are decoded on the user-interface thread and on worker threads alike.
// Each decode joins the process's multithreaded apartment for its own length (no hidden
// apartment window, whichever thread it runs on) and makes its own factory there, since
// a COM object belongs to the apartment that made it. A thread that already lives in a
// single-threaded apartment decodes in that one.
class ComApartment {
public:
    ComApartment() : joined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        if (joined_) CoUninitialize();
    }

private:
    bool joined_;
};

}  // namespace toolkit
