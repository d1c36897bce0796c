#pragma once

#include <QBasicTimer>
#include <QWidget>

// A small indeterminate progress spinner. When inactive it draws nothing but keeps its size, so
// the row it sits in does not move when it appears, and screen readers hear no name from it.
class BusySpinner : public QWidget {
    Q_OBJECT
public:
    explicit BusySpinner(QWidget* parent = nullptr);

    void setActive(bool active);
    bool isActive() const { return m_active; }
    // The accessible name while active; "Working" unless set.
    void setActiveName(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateTimer();
    void updateName();
    QString m_activeName;
    bool m_active = false;
    int m_step = 0;
    QBasicTimer m_timer;
};
