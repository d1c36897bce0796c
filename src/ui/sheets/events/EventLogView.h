#pragma once

#include <QDialog>

class EventLogFeed;
class EventLogFilter;
class EventLogModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableView;

// The server's own events: the newest lines of its Event.log, newest first, filtered by level and by
// text, and followed while the sheet is shown. A log that cannot be read shows why and how to fix it
// in place of the table, never an empty table as if the server had logged nothing.
class EventLogView : public QDialog {
    Q_OBJECT
public:
    explicit EventLogView(const QString& logPath, QWidget* parent = nullptr);
    ~EventLogView() override;

    EventLogFeed* feed() const { return m_feed; }
    EventLogModel* model() const { return m_model; }
    EventLogFilter* filter() const { return m_filter; }
    QTableView* table() const { return m_table; }
    // In place of the table: the log's problem, "no events", or "nothing matches".
    QLabel* placeholder() const { return m_placeholder; }
    QComboBox* levelBox() const { return m_levelBox; }
    QLineEdit* textFilter() const { return m_textFilter; }
    QLabel* summary() const { return m_summary; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildTitleBar();
    QWidget* buildFilterBar();
    QTableView* buildTable();
    void showState();

    EventLogFeed* m_feed;
    EventLogModel* m_model;
    EventLogFilter* m_filter;
    QStackedWidget* m_content = nullptr;
    QLabel* m_placeholder = nullptr;
    QTableView* m_table = nullptr;
    QComboBox* m_levelBox = nullptr;
    QLineEdit* m_textFilter = nullptr;
    QLabel* m_summary = nullptr;
};
