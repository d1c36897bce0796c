// Start-up probe: the program's own start-up path (the same delegate, controller, update checker
// and main window as the program) until the main window's first paint.

#include "VantorelApp.h"
#include "bench_startup_probe.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    VantorelApp::configure(app);
    new FirstPaintProbe(app);
    VantorelApp vantorel;
    vantorel.launch();
    return QApplication::exec();
}
