#pragma once
// Runs what another process would do (a second start handing over its file) on a thread of its
// own while this one serves its messages, as the running launcher does, and gives its result.
#include <chrono>
#include <future>
#include <utility>

#include "platform/Messages.h"

template <class Work>
auto AsAnotherProcess(Work work) {
    auto done = std::async(std::launch::async, std::move(work));
    while (done.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        PumpWaitingMessages();
    return done.get();
}
