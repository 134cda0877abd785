#include "toolkit/deferred_picture.h"

#include <exception>

#include "toolkit/embedded_picture.h"

namespace toolkit {

DeferredPicture::DeferredPicture(int resource_id) : resource_id_(resource_id), decoded_(resource_id == 0) {}

DeferredPicture::~DeferredPicture() {
    if (worker_) {
        WaitForSingleObject(worker_, INFINITE);
        CloseHandle(worker_);
    }
}

DWORD WINAPI DeferredPicture::Decode(void* self) {
    auto* picture = static_cast<DeferredPicture*>(self);
    // No exception may leave a thread: a decode that fails here leaves the picture
    // empty, as a failed decode does anywhere.
    try {
        picture->picture_ = LoadEmbeddedPicture(picture->resource_id_);
    } catch (const std::exception&) {
        picture->picture_ = {};
    }
    return 0;
}

void DeferredPicture::DecodeInBackground() {
    if (decoded_ || worker_) return;
    worker_ = CreateThread(nullptr, 0, Decode, this, 0, nullptr);
}

DecodedPicture& DeferredPicture::Get() {
    if (decoded_) return picture_;
    if (worker_) {
        WaitForSingleObject(worker_, INFINITE);
        CloseHandle(worker_);
        worker_ = nullptr;
    } else {
        picture_ = LoadEmbeddedPicture(resource_id_);
    }
    decoded_ = true;
    return picture_;
}

}  // namespace toolkit
