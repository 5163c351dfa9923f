#pragma once

namespace GameScripts {

// How large the in-run action buttons are drawn and touched. The numbers are the stored format.
enum class TouchButtonSize { Small = 0, Medium = 1, Large = 2 };
inline constexpr int kTouchButtonSizeCount = 3;

}  // namespace GameScripts
