// Push notification payloads, posted one at a time and as an inbox file, then delivered.
#include "engine/core/Time.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/PushInbox.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view payload = fuzz::Bytes(data, size);
    int delivered = 0;
    engine::PushInbox::SetReceiver([&](const engine::PushNotification&) { ++delivered; });
    bool posted = engine::PushInbox::PostJson(payload);
    const auto inbox = fuzz::ScratchFolder() / "push-inbox.json";
    fuzz::WriteFile(inbox, payload);
    int accepted = engine::PushInbox::ReadInboxFile(inbox.string());
    fuzz::Require(!posted || accepted == 1, "a payload accepted alone is accepted from the inbox");
    // Tasks posted in this frame run on the next one.
    ++engine::Time::frameCount;
    engine::MainThread::Pump();
    fuzz::Require(delivered == (posted ? 1 : 0) + accepted, "every accepted payload is delivered");
    engine::MainThread::Clear();
    engine::PushInbox::Reset();
    return 0;
}
