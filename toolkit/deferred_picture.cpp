#include "toolkit/deferred_picture.h"

#include <exception>
#include <utility>

#include "toolkit/embedded_picture.h"

namespace toolkit {

DeferredPicture::DeferredPicture(int resource_id)
    : DeferredPicture(resource_id == 0 ? Decoder()
                                       : Decoder([resource_id] { return LoadEmbeddedPicture(resource_id); })) {}

DeferredPicture::DeferredPicture(Decoder decode) : decode_(std::move(decode)), decoded_(!decode_) {}

DeferredPicture::~DeferredPicture() { WaitForWorker(); }

DWORD WINAPI DeferredPicture::Decode(void* self) {
    auto* picture = static_cast<DeferredPicture*>(self);
    // No exception may leave a thread: a decode that fails here leaves the picture
    // empty, as a failed decode does anywhere.
    try {
        picture->picture_ = picture->decode_();
    } catch (const std::exception&) {
        picture->picture_ = {};
    }
    return 0;
}

void DeferredPicture::WaitForWorker() {
    if (!worker_) return;
    WaitForSingleObject(worker_, INFINITE);
    CloseHandle(worker_);
    worker_ = nullptr;
}

void DeferredPicture::DecodeInBackground() {
    if (decoded_ || worker_) return;
    worker_ = CreateThread(nullptr, 0, Decode, this, 0, nullptr);
}

DecodedPicture& DeferredPicture::Get() {
    if (decoded_) return picture_;
    if (worker_) {
        WaitForWorker();
    } else {
        picture_ = decode_();
    }
    decoded_ = true;
    return picture_;
}

void DeferredPicture::Release() {
    WaitForWorker();
    // A fresh, empty buffer in place of the old one gives its memory back.
    picture_ = {};
    decoded_ = !decode_;
}

}  // namespace toolkit
