#include "app/CMURALINEApp.h"

int main(int argc, char** argv)
{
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
