#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

// Shows the sheets of a window, each bound to a flag: the flag turning true opens its sheet,
// closing the sheet sets the flag back to false, and the flag turning false closes the sheet. One
// sheet is shown at a time; a sheet asked for while another is open follows when that one closes.
class SheetHost : public QObject {
    Q_OBJECT
public:
    struct Binding {
        QString name;                                // the sheet's object name
        std::function<bool()> isRequested;           // reads the flag
        std::function<void()> dismiss;               // sets the flag back to false
        std::function<QDialog*(QWidget*)> makeSheet; // builds the sheet over the given window
    };

    explicit SheetHost(QWidget* window);

    // Bindings added first win when two flags are set at the same moment.
    void addBinding(Binding binding);

    // Brings the sheets in line with the flags; called whenever a flag may have changed.
    void sync();

    QDialog* currentSheet() const { return m_current; }

private:
    QWidget* m_window;
    std::vector<Binding> m_bindings;
    QPointer<QDialog> m_current;
    int m_currentIndex = -1;
};
