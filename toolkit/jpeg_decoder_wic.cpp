// saranth.scr's JPEG decoder: the Windows Imaging Component.
#include <windows.h>
#include <wincodec.h>

#include <stdexcept>

#include "toolkit/decoded_picture.h"

namespace toolkit {

namespace {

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

void Check(HRESULT hr, const char* what) {
    if (FAILED(hr)) throw std::runtime_error(what);
}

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

}  // namespace

DecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size) {
    const ComApartment apartment;
    ComPtr<IWICImagingFactory> factory;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(factory.Out())),
          "no imaging component");
    ComPtr<IWICStream> stream;
    Check(factory->CreateStream(stream.Out()), "no stream");
    Check(stream->InitializeFromMemory(const_cast<BYTE*>(data), static_cast<DWORD>(size)), "stream");
    ComPtr<IWICBitmapDecoder> decoder;
    Check(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.Out()),
          "not a readable JPEG");
    ComPtr<IWICBitmapFrameDecode> frame;
    Check(decoder->GetFrame(0, frame.Out()), "no frame");
    ComPtr<IWICBitmapSource> converted;
    Check(WICConvertBitmapSource(GUID_WICPixelFormat24bppBGR, frame.Get(), converted.Out()), "no BGR conversion");
    ComPtr<IWICBitmapFlipRotator> bgr;
    Check(factory->CreateBitmapFlipRotator(bgr.Out()), "no flip");
    Check(bgr->Initialize(converted.Get(), WICBitmapTransformFlipVertical), "no bottom-up rows");

    UINT width = 0, height = 0;
    Check(bgr->GetSize(&width, &height), "no size");
    DecodedPicture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    const UINT stride = width * 3;
    picture.bgr.resize(static_cast<std::size_t>(stride) * height);
    Check(bgr->CopyPixels(nullptr, stride, static_cast<UINT>(picture.bgr.size()), picture.bgr.data()),
          "JPEG decoding failed");
    return picture;
}

}  // namespace toolkit
