// Starts Quorvil: the application object and, until the launcher exists, a plain frame window
// titled "Quorvil".
#include "platform/Application.h"
#include "platform/System.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv, "Quorvil");
    SeedRandom(static_cast<std::uint32_t>(TickCount() ^ static_cast<std::uint64_t>(ClockSeconds() * 1000)));
    return app.Run();
}
