#pragma once
#include <stdexcept>

namespace CustomMessage {

// Failures found by the bus's signature checks; they carry the diagnostic text.
class ListenerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BroadcastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace CustomMessage
