/*
 * Edits the monitor's settings without keeping a copy of them. A change in any of the eight limit
 * boxes sends all eight limits together, the port goes through its own setter, and the folder
 * buttons change a copy of the monitor's list and assign it whole. What is displayed comes back
 * the other way: settingsChanged runs showSettings(), which refills the boxes silently and the
 * list only if it differs. Adding and removing never touch the list widget directly, so its rows
 * keep the order of the monitor's folders, and removal by row relies on that.
 */
#include "SettingsHealthTab.h"

#include "HealthMonitor.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Both bounds are inclusive, and QSpinBox pulls a value set from code into them. With a range from
// 1, a limit of 0 is shown as 1, and the next edit of any limit sends that 1 to the monitor, since
// all the boxes are read together.
QSpinBox* spinBox(const QString& name, int lowest, int highest, const QString& suffix, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(lowest, highest);
    box->setSuffix(suffix);
    return box;
}

// Two limits side by side, each with its own name for the accessibility interface.
QWidget* pair(QSpinBox* first, const QString& joiner, QSpinBox* second, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    // The layout makes the box a child of this widget, so the parent given when the box was
    // created holds only until here.
    row->addWidget(first);
    // Without a second box the joiner is not used, so rows with a single limit pass an empty one.
    if (second) {
        row->addWidget(new QLabel(joiner, widget));
        row->addWidget(second);
    }
    row->addStretch(1);
    return widget;
}

} // namespace

// The ranges set here are the only check on what is typed. The gigabyte boxes end at 1 << 20 =
// 1,048,576 and the hour boxes at 24 * 365 = 8,760, one year. Backup hours start at 1, while the
// disk and certificate limits may be 0.
SettingsHealthTab::SettingsHealthTab(HealthMonitor& monitor, QWidget* parent)
    : QWidget(parent)
    , m_monitor(monitor)
    , m_diskWarningPercent(spinBox(u"diskWarningPercent"_s, 0, 100, u" %"_s, this))
    , m_diskWarningGigabytes(spinBox(u"diskWarningGigabytes"_s, 0, 1 << 20, tr(" GB"), this))
    , m_diskProblemPercent(spinBox(u"diskProblemPercent"_s, 0, 100, u" %"_s, this))
    , m_diskProblemGigabytes(spinBox(u"diskProblemGigabytes"_s, 0, 1 << 20, tr(" GB"), this))
    , m_backupWarningHours(spinBox(u"backupWarningHours"_s, 1, 24 * 365, tr(" hours"), this))
    , m_backupProblemHours(spinBox(u"backupProblemHours"_s, 1, 24 * 365, tr(" hours"), this))
    , m_certificateWarningDays(spinBox(u"certificateWarningDays"_s, 0, 3650, tr(" days"), this))
    , m_certificateProblemDays(spinBox(u"certificateProblemDays"_s, 0, 3650, tr(" days"), this))
    , m_httpsPort(spinBox(u"httpsPort"_s, 1, 65535, QString(), this))
    , m_folders(new QListWidget(this))
    , m_newFolder(new QLineEdit(this))
    , m_addFolder(new QPushButton(tr("Add"), this))
    , m_chooseFolder(new QPushButton(tr("Choose…"), this))
    , m_removeFolder(new QPushButton(tr("Remove"), this))
{
    m_httpsPort->setGroupSeparatorShown(false);
    m_diskWarningPercent->setAccessibleName(tr("Disk warning under percent free"));
    m_diskWarningGigabytes->setAccessibleName(tr("Disk warning under gigabytes free"));
    m_diskProblemPercent->setAccessibleName(tr("Disk problem under percent free"));
    m_diskProblemGigabytes->setAccessibleName(tr("Disk problem under gigabytes free"));
    m_backupWarningHours->setAccessibleName(tr("Backup warning after hours"));
    m_backupProblemHours->setAccessibleName(tr("Backup problem after hours"));
    m_certificateWarningDays->setAccessibleName(tr("Certificate warning under days left"));
    m_certificateProblemDays->setAccessibleName(tr("Certificate problem under days left"));
    m_httpsPort->setAccessibleName(tr("HTTPS port"));
    m_folders->setObjectName(u"backupFolderList"_s);
    m_folders->setAccessibleName(tr("Additional backup folders"));
    m_newFolder->setObjectName(u"newBackupFolder"_s);
    m_newFolder->setPlaceholderText(tr("Folder path"));
    m_newFolder->setAccessibleName(tr("New backup folder"));
    m_addFolder->setObjectName(u"addBackupFolder"_s);
    m_chooseFolder->setObjectName(u"chooseBackupFolder"_s);
    m_removeFolder->setObjectName(u"removeBackupFolder"_s);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 0);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const QString orText = tr("or");
    form->addRow(tr("Disk warning under:"), pair(m_diskWarningPercent, orText, m_diskWarningGigabytes, this));
    form->addRow(tr("Disk problem under:"), pair(m_diskProblemPercent, orText, m_diskProblemGigabytes, this));
    form->addRow(tr("Backup warning after:"), pair(m_backupWarningHours, QString(), nullptr, this));
    form->addRow(tr("Backup problem after:"), pair(m_backupProblemHours, QString(), nullptr, this));
    form->addRow(tr("Certificate warning under:"), pair(m_certificateWarningDays, QString(), nullptr, this));
    form->addRow(tr("Certificate problem under:"), pair(m_certificateProblemDays, QString(), nullptr, this));
    form->addRow(tr("HTTPS port on this machine:"), pair(m_httpsPort, QString(), nullptr, this));
    column->addLayout(form);
    column->addSpacing(12);

    auto* foldersLabel =
        new QLabel(tr("Backup folders besides %1:").arg(m_monitor.defaultBackupFolder()), this);
    foldersLabel->setWordWrap(true);
    foldersLabel->setBuddy(m_folders);
    column->addWidget(foldersLabel);
    m_folders->setMaximumHeight(90);
    column->addWidget(m_folders);
    auto* adding = new QHBoxLayout;
    adding->addWidget(m_newFolder, 1);
    adding->addWidget(m_chooseFolder);
    adding->addWidget(m_addFolder);
    adding->addWidget(m_removeFolder);
    column->addLayout(adding);
    column->addStretch(1);

    // Runs before the connections, and sets the first enabled state of Add and Remove itself,
    // because the signals that update them later fire only on a change.
    showSettings();
    // The slot takes no argument, so the new value is dropped and every box is read again. The
    // port is left out because it is not part of the thresholds.
    for (QSpinBox* box :
         {m_diskWarningPercent, m_diskWarningGigabytes, m_diskProblemPercent, m_diskProblemGigabytes,
          m_backupWarningHours, m_backupProblemHours, m_certificateWarningDays, m_certificateProblemDays})
        connect(box, &QSpinBox::valueChanged, this, &SettingsHealthTab::assignThresholds);
    // The box's range of 1 to 65535 fits quint16, so the cast loses nothing.
    connect(m_httpsPort, &QSpinBox::valueChanged, this,
            [this](int port) { m_monitor.setHttpsPort(quint16(port)); });
    connect(m_addFolder, &QPushButton::clicked, this, [this] { addFolder(m_newFolder->text()); });
    // Return is also reported for a blank field, when Add is disabled; addFolder() turns such text
    // away.
    connect(m_newFolder, &QLineEdit::returnPressed, this, [this] { addFolder(m_newFolder->text()); });
    connect(m_chooseFolder, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Choose a Backup Folder"));
        // Cancelling the dialog gives an empty string, which leaves the list and the typed text as
        // they are.
        if (!folder.isEmpty())
            addFolder(folder);
    });
    connect(m_removeFolder, &QPushButton::clicked, this, &SettingsHealthTab::removeSelectedFolder);
    // The row is -1 when nothing is current, as after the list is cleared, so Remove waits for a
    // new choice.
    connect(m_folders, &QListWidget::currentRowChanged, this,
            [this](int row) { m_removeFolder->setEnabled(row >= 0); });
    connect(m_newFolder, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_addFolder->setEnabled(!text.trimmed().isEmpty()); });
    connect(&m_monitor, &HealthMonitor::settingsChanged, this, &SettingsHealthTab::showSettings);
}

void SettingsHealthTab::showSettings()
{
    const HealthThresholds limits = m_monitor.thresholds();
    const std::pair<QSpinBox*, int> values[] = {
        {m_diskWarningPercent, limits.diskWarningPercent},
        {m_diskWarningGigabytes, limits.diskWarningGigabytes},
        {m_diskProblemPercent, limits.diskProblemPercent},
        {m_diskProblemGigabytes, limits.diskProblemGigabytes},
        {m_backupWarningHours, limits.backupWarningHours},
        {m_backupProblemHours, limits.backupProblemHours},
        {m_certificateWarningDays, limits.certificateWarningDays},
        {m_certificateProblemDays, limits.certificateProblemDays},
        {m_httpsPort, int(m_monitor.httpsPort())},
    };
    for (const auto& [box, value] : values) {
        // Without this, the first changed box would call assignThresholds() while the later ones
        // still hold old values. Going from 10 % and 20 GB to 15 % and 30 GB, the monitor would be
        // sent 15 % with 20 GB.
        const QSignalBlocker quiet(box);
        box->setValue(value);
    }
    const QStringList folders = m_monitor.additionalBackupFolders();
    QStringList shown;
    for (int i = 0; i < m_folders->count(); ++i)
        shown.append(m_folders->item(i)->text());
    // Clearing the list loses the current row, so it is refilled only when the folders or their
    // order differ. A changed limit or port leaves the selection alone.
    if (shown != folders) {
        m_folders->clear();
        m_folders->addItems(folders);
    }
    m_removeFolder->setEnabled(m_folders->currentRow() >= 0);
    m_addFolder->setEnabled(!m_newFolder->text().trimmed().isEmpty());
}

// Starts from a fresh HealthThresholds rather than the monitor's current one. A limit added to
// that type needs a line here and one in showSettings(), or each edit would send its default.
void SettingsHealthTab::assignThresholds()
{
    HealthThresholds limits;
    limits.diskWarningPercent = m_diskWarningPercent->value();
    limits.diskWarningGigabytes = m_diskWarningGigabytes->value();
    limits.diskProblemPercent = m_diskProblemPercent->value();
    limits.diskProblemGigabytes = m_diskProblemGigabytes->value();
    limits.backupWarningHours = m_backupWarningHours->value();
    limits.backupProblemHours = m_backupProblemHours->value();
    limits.certificateWarningDays = m_certificateWarningDays->value();
    limits.certificateProblemDays = m_certificateProblemDays->value();
    m_monitor.setThresholds(limits);
}

// Add, Return and the folder dialog all end here. Typed as " /backups/daily/ ", a path is trimmed
// and cleaned to "/backups/daily" before it is compared or stored.
void SettingsHealthTab::addFolder(const QString& folder)
{
    // Kept as typed, but clean: the same folder twice, or with a trailing slash, is one folder.
    const QString clean = QDir::cleanPath(folder.trimmed());
    // Blank text and a bare current directory name no folder to watch; the field keeps its text
    // then.
    if (clean.isEmpty() || clean == u"."_s)
        return;
    QStringList folders = m_monitor.additionalBackupFolders();
    if (!folders.contains(clean)) {
        folders.append(clean);
        m_monitor.setAdditionalBackupFolders(folders);
    }
    // Also reached when the folder is already listed. Clearing emits textChanged, which disables
    // Add again.
    m_newFolder->clear();
}

void SettingsHealthTab::removeSelectedFolder()
{
    const int row = m_folders->currentRow();
    QStringList folders = m_monitor.additionalBackupFolders();
    // Covers both no current row, which is -1, and a row beyond the end of the monitor's list.
    if (row < 0 || row >= folders.size())
        return;
    folders.removeAt(row);
    m_monitor.setAdditionalBackupFolders(folders);
}
