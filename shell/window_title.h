// The caption of every window of the program, and the title that a start in "/S" mode
// looks for to tell whether the saver runs already.
#pragma once

namespace shell {

inline constexpr const char WindowTitle[] = "Saranth Ekran Koruyucusu";
inline constexpr const wchar_t WindowTitleWide[] = L"Saranth Ekran Koruyucusu";

}  // namespace shell
