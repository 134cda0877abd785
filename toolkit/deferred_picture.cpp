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
    DecodedPicture decoded;
    try {
        decoded = picture->decode_();
    } catch (const std::exception&) {
        decoded = {};
    }
    int decoding = kDecoding;
    if (picture->worker_result_.compare_exchange_strong(decoding, kKept)) picture->picture_ = std::move(decoded);
    return 0;  // an unwanted result is freed here, on the worker
}

void DeferredPicture::WaitForWorker() {
    if (!worker_) return;
    WaitForSingleObject(worker_, INFINITE);
    CloseHandle(worker_);
    worker_ = nullptr;
}

void DeferredPicture::DecodeInBackground() {
    if (decoded_ || worker_) return;
    worker_result_ = kDecoding;
    worker_ = CreateThread(nullptr, 0, Decode, this, 0, nullptr);
}

DecodedPicture& DeferredPicture::Get() {
    if (decoded_) return picture_;
    const bool worker_kept_it = worker_ && worker_result_ != kUnwanted;
    WaitForWorker();
    if (!worker_kept_it) picture_ = decode_();
    decoded_ = true;
    return picture_;
}

void DeferredPicture::Release() {
    int decoding = kDecoding;
    if (!(worker_ && worker_result_.compare_exchange_strong(decoding, kUnwanted))) {
        // No worker, or one past its last touch of the picture: it ends at once.
        WaitForWorker();
        // A fresh, empty buffer in place of the old one gives its memory back.
        picture_ = {};
    }
    decoded_ = !decode_;
}

}  // namespace toolkit
