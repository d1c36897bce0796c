/*
 * Sets the window's title and its starting size of 440 by 560 pixels.
 */
#include "MainWindow.h"

#include "ServerController.h"

MainWindow::MainWindow(ServerController* controller, QWidget* parent)
    : QMainWindow(parent)
    , m_controller(controller)
{
    setWindowTitle(QStringLiteral("Vantorel"));
    resize(440, 560);
}
