#include "app/CMURALINEApp.h"
#include "app/CommandLine.h"

#include <cstdio>
#include <span>

int main(int argc, char** argv)
{
    // Answered before the application object exists: it needs a display.
    if (const std::optional<CommandLine::Ending> ending =
            CommandLine::EndingFor(std::span<const char* const>(argv, std::size_t(argc)))) {
        std::fputs(ending->standardOutput.c_str(), stdout);
        std::fputs(ending->standardError.c_str(), stderr);
        return ending->exitCode;
    }
    CMURALINEApp app(argc, argv);
    switch (app.InitInstance()) {
    case CMURALINEApp::Start::Running:
        return app.Run();
    case CMURALINEApp::Start::Cancelled:
        // A login that was not made is a normal end, not a failure.
        return 0;
    case CMURALINEApp::Start::Failed:
        break;
    }
    return 1;
}
