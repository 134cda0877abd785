// An embedded picture that is decoded when it is first needed, or ahead of that on a
// worker thread of its own, so that start-up decodes only what it shows and overlaps
// that with its other work. Win32 adapter layer.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>

#include "toolkit/decoded_picture.h"

namespace toolkit {

class DeferredPicture {
public:
    // Gives the decoded picture, empty when it cannot; it may run on a worker thread.
    using Decoder = std::function<DecodedPicture()>;

    explicit DeferredPicture(int resource_id);  // an embedded JPEG, or 0 for none
    explicit DeferredPicture(Decoder decode);   // none when decode is empty
    DeferredPicture(const DeferredPicture&) = delete;
    DeferredPicture& operator=(const DeferredPicture&) = delete;
    ~DeferredPicture();  // waits for a decode still running

    // Starts decoding on a worker thread, unless decoding has started already. The
    // worker touches nothing but the decode and the picture; when no thread can be
    // made, Get decodes as if this had not been asked.
    void DecodeInBackground();

    // The picture, decoding it now or waiting for the worker. Empty when the resource is
    // missing or unreadable, wherever it was decoded. Call from one thread only. The
    // same object for the picture's whole life.
    DecodedPicture& Get();

    // Frees the pixels of a picture that will not be used, without waiting: a decode
    // still running on the worker drops its result when it ends. Asked for again, the
    // picture decodes anew.
    void Release();

private:
    // How a worker's decode ends: kept in the picture, or dropped because the picture was
    // released meanwhile. Whichever of the worker's end and Release comes second decides.
    enum WorkerResult : int { kDecoding, kKept, kUnwanted };

    static DWORD WINAPI Decode(void* self);
    void WaitForWorker();

    const Decoder decode_;
    DecodedPicture picture_;  // written by the worker until it has been waited for
    HANDLE worker_ = nullptr;
    std::atomic<int> worker_result_{kDecoding};
    bool decoded_ = false;
};

}  // namespace toolkit
