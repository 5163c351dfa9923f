#pragma once

namespace GameScripts {

// When a tracked property has reached its target.
enum class CompleteType : int {
    COMPLETE_IF_GREATER_OR_EQUALS = 0,
    COMPLETE_IF_LESS_OR_EQUALS = 1,
    COMPLETE_IF_EQUALS_TO = 2,
    COMPLETE_IF_GREATER_THAN = 3,
    COMPLETE_IF_LESS_THAN = 4,
};

}  // namespace GameScripts
