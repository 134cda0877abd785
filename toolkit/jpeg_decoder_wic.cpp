// saranth.scr's JPEG decoder: the Windows Imaging Component.
#include <windows.h>
#include <wincodec.h>

#include <stdexcept>

#include "toolkit/com_lifetime.h"
#include "toolkit/decoded_picture.h"
#include "toolkit/row_order.h"

namespace toolkit {

namespace {

void Check(HRESULT hr, const char* what) {
    if (FAILED(hr)) throw std::runtime_error(what);
}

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
    ComPtr<IWICBitmapSource> bgr;
    Check(WICConvertBitmapSource(GUID_WICPixelFormat24bppBGR, frame.Get(), bgr.Out()), "no BGR conversion");

    UINT width = 0, height = 0;
    Check(bgr->GetSize(&width, &height), "no size");
    DecodedPicture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    const UINT stride = width * 3;
    picture.bgr.resize(static_cast<std::size_t>(stride) * height);
    // NOTE: a JPEG decoder delivers its scanlines top row first. Asked for the rows bottom
    // first (a vertical flip rotator over it, with no buffer between) it may decode again
    // from the top for each band, so the rows are taken in the decoder's own order, in one
    // copy, and turned over in place.
    Check(bgr->CopyPixels(nullptr, stride, static_cast<UINT>(picture.bgr.size()), picture.bgr.data()),
          "JPEG decoding failed");
    ReverseRowOrder(picture.bgr.data(), stride, height);
    return picture;
}

}  // namespace toolkit
