#include "SettingsServerTab.h"

#include "KeychainHelper.h"
#include "PasswordField.h"
#include "ServerController.h"
#include "TextStyles.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel* captionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(TextStyles::caption());
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Puts `value` into `field` unless it is already there, so the cursor of a field being typed in
// does not jump. A value put there shows from its start, as a long path reads best.
void showValue(QLineEdit* field, const QString& value)
{
    if (field->text() == value)
        return;
    field->setText(value);
    field->setCursorPosition(0);
}

} // namespace

SettingsServerTab::SettingsServerTab(ServerController& controller, QWidget* parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_path(new QLineEdit(this))
    , m_defaultPath(captionLabel({}, this))
    , m_useDefault(new QPushButton(tr("Use"), this))
    , m_username(new QLineEdit(this))
    , m_password(new PasswordField(this))
    , m_storeNotice(captionLabel({}, this))
    , m_passwordOnCommandLine(new QCheckBox(
          tr("Pass the password on the command line (other users of this computer can see it)"), this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 0);
    column->setSpacing(6);

    auto* pathForm = new QFormLayout;
    pathForm->setContentsMargins(0, 0, 0, 0);
    m_path->setObjectName(u"pathField"_s);
    pathForm->addRow(tr("Path to fmsadmin"), m_path);
    column->addLayout(pathForm);

    auto* defaultRow = new QHBoxLayout;
    defaultRow->setSpacing(6);
    m_defaultPath->setObjectName(u"defaultPathLabel"_s);
    // A path under "FileMaker Server" is long: it wraps at its spaces rather than be cut off. The
    // label takes the row's free width, which keeps "Use" at the trailing edge.
    m_defaultPath->setWordWrap(true);
    defaultRow->addWidget(m_defaultPath, 1);
    m_useDefault->setObjectName(u"useDefaultButton"_s);
    m_useDefault->setFont(TextStyles::caption());
    defaultRow->addWidget(m_useDefault);
    column->addLayout(defaultRow);
    column->addSpacing(12);

    auto* header = new QLabel(tr("Admin Console Credentials"), this);
    header->setObjectName(u"credentialsHeader"_s);
    QFont headerFont = header->font();
    headerFont.setWeight(QFont::DemiBold);
    header->setFont(headerFont);
    column->addWidget(header);

    auto* credentials = new QFormLayout;
    credentials->setContentsMargins(0, 0, 0, 0);
    m_username->setObjectName(u"usernameField"_s);
    m_password->setObjectName(u"passwordField"_s);
    credentials->addRow(tr("Username"), m_username);
    credentials->addRow(tr("Password"), m_password);
    column->addLayout(credentials);

    m_storeNotice->setObjectName(u"storeNotice"_s);
    m_storeNotice->setWordWrap(true);
    column->addWidget(m_storeNotice);
    column->addSpacing(12);
    m_passwordOnCommandLine->setObjectName(u"passwordOnCommandLineBox"_s);
    column->addWidget(m_passwordOnCommandLine);
    column->addStretch(1);

    showSettings();
    showStoreNotice();
    connect(m_path, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_controller.setFmsadminPath(text); });
    connect(m_useDefault, &QPushButton::clicked, this, [this] {
        const QString path = m_controller.tools().defaultFmsadminPath();
        m_defaultPath->setText(tr("Default: %1").arg(path));
        m_controller.setFmsadminPath(path);
    });
    connect(m_username, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_controller.setUsername(text); });
    connect(m_password, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_controller.setPassword(text); });
    // Typing pauses are waited for; leaving the field is as good as a pause.
    connect(m_password, &QLineEdit::editingFinished, &m_controller, &ServerController::savePasswordNow);
    connect(&m_controller, &ServerController::passwordStoreFailedChanged, this,
            &SettingsServerTab::showStoreNotice);
    connect(&m_controller, &ServerController::fmsadminPathChanged, this, &SettingsServerTab::showSettings);
    connect(&m_controller, &ServerController::usernameChanged, this, &SettingsServerTab::showSettings);
    connect(&m_controller, &ServerController::passwordChanged, this, &SettingsServerTab::showSettings);
    // Toggled, not clicked: a screen reader or switch device changes the box without a click.
    connect(m_passwordOnCommandLine, &QCheckBox::toggled, this, [this](bool on) {
        if (on != m_controller.passwordOnCommandLine())
            m_controller.setPasswordOnCommandLine(on);
    });
    connect(&m_controller, &ServerController::passwordOnCommandLineChanged, this,
            &SettingsServerTab::showSettings);
}

void SettingsServerTab::showSettings()
{
    showValue(m_path, m_controller.fmsadminPath());
    showValue(m_username, m_controller.username());
    showValue(m_password, m_controller.password());
    m_passwordOnCommandLine->setChecked(m_controller.passwordOnCommandLine());
    m_defaultPath->setText(tr("Default: %1").arg(m_controller.tools().defaultFmsadminPath()));
}

void SettingsServerTab::showStoreNotice()
{
    // On macOS this reads "Stored securely in the macOS Keychain."; elsewhere it names the store
    // that really holds the password, and says so when that store cannot keep it.
    const QString store = KeychainHelper::storeName();
    if (m_controller.passwordStoreFailed())
        m_storeNotice->setText(
            tr("The %1 is not available, so the password is kept only until the program quits.").arg(store));
    else
        m_storeNotice->setText(tr("Stored securely in the %1.").arg(store));
}

void SettingsServerTab::leaveFieldsUnfocused(QWidget* focusTarget)
{
    for (QLineEdit* field : {m_path, m_username, static_cast<QLineEdit*>(m_password)})
        field->deselect();
    focusTarget->setFocus(Qt::OtherFocusReason);
}
