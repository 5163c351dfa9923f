#pragma once

namespace GameScripts {

// Where a toast (a short floating message) appears.
enum class ToastPost { Top = 0, Center = 1, Bottom = 2 };

}  // namespace GameScripts
