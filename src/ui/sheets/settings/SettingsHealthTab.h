#pragma once

#include <QWidget>

class HealthMonitor;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// The Health tab of the settings: the limits at which disk space, the last backup and the
// certificate turn to warning or problem, the HTTPS port whose certificate is read, and the backup
// folders watched besides the server's own. Each edit is assigned to the monitor at once.
class SettingsHealthTab : public QWidget {
    Q_OBJECT
public:
    explicit SettingsHealthTab(HealthMonitor& monitor, QWidget* parent = nullptr);

private:
    void showSettings();
    void assignThresholds();
    void addFolder(const QString& folder);
    void removeSelectedFolder();

    HealthMonitor& m_monitor;
    QSpinBox* m_diskWarningPercent;
    QSpinBox* m_diskWarningGigabytes;
    QSpinBox* m_diskProblemPercent;
    QSpinBox* m_diskProblemGigabytes;
    QSpinBox* m_backupWarningHours;
    QSpinBox* m_backupProblemHours;
    QSpinBox* m_certificateWarningDays;
    QSpinBox* m_certificateProblemDays;
    QSpinBox* m_httpsPort;
    QListWidget* m_folders;
    QLineEdit* m_newFolder;
    QPushButton* m_addFolder;
    QPushButton* m_chooseFolder;
    QPushButton* m_removeFolder;
};
