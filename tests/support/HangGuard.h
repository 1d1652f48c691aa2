#pragma once
// Ends the test program with a failure when a scope takes longer than it may, so that a call
// that blocks (on a FIFO, a device) fails the test instead of hanging it.
#include <signal.h>
#include <unistd.h>

#include <cstring>

class HangGuard {
public:
    explicit HangGuard(unsigned seconds) {
        struct sigaction action {};
        action.sa_handler = &Expired;
        ::sigaction(SIGALRM, &action, &previous_);
        ::alarm(seconds);
    }
    ~HangGuard() {
        ::alarm(0);
        ::sigaction(SIGALRM, &previous_, nullptr);
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    static void Expired(int) {
        static const char message[] = "\nFAILED: a call blocked past its time limit\n";
        [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, message, sizeof message - 1);
        ::_exit(1);
    }

    struct sigaction previous_ {};
};
