/*
 * Declares a window that keeps a pointer to a controller it does not delete.
 */
#pragma once

#include <QMainWindow>

class ServerController;

// The program's one window.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(ServerController* controller, QWidget* parent = nullptr);

private:
    ServerController* m_controller;
};
