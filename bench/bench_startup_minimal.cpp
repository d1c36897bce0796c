// Start-up baseline: a minimal Qt Widgets window (a label and a button in the Fusion style) until
// its first paint.

#include "bench_startup_probe.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    new FirstPaintProbe(app);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &window));
    window.show();
    return QApplication::exec();
}
