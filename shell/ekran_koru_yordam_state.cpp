// The module-level variables of EkranKoruYordam that Main and the preview window share.
#include "shell/ekran_koru_yordam.h"

namespace EkranKoruYordam {

std::int16_t TwipsPerPixelX = 0;
std::int16_t TwipsPerPixelY = 0;
std::int32_t PreviewHost = 0;

}  // namespace EkranKoruYordam
