#pragma once

#include <QMainWindow>

class AppDelegate;
class ContentView;
class QAction;

// The one window of the program: ContentView sized to its content, under the menu bar with the
// application menu (About, Quit) and the Help menu ("Check for Updates…"). There is no New Window
// command: a second main window cannot be opened. Its title tells when the server is simulated.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppDelegate& appDelegate, QWidget* parent = nullptr);

    ContentView* contentView() const { return m_content; }

Q_SIGNALS:
    // Once, when the window has been drawn for the first time.
    void firstFramePainted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildMenus();

    AppDelegate& m_appDelegate;
    ContentView* m_content;
    QAction* m_quit = nullptr;
    bool m_painted = false;
};
