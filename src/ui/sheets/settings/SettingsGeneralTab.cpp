/*
 * Fills three rows from the objects that own the settings and writes each choice of the user
 * straight back to them. Appearance and the update check also listen to their owner's change
 * signal, so a change made elsewhere shows here; the language is read once, while its row is
 * built. The two menus listen to activated, which Qt emits for choices of the user and not for
 * setCurrentIndex(), so refreshing them cannot echo. The check box listens to toggled, which
 * setChecked() does emit, so its refresh has to be silenced.
 */
#include "SettingsGeneralTab.h"

#include "ApplicationShell.h"
#include "LanguagePreference.h"
#include "UpdateChecker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The language names are written in their own language, so anyone can find theirs.
QString SettingsGeneralTab::languageName(const QString& choice)
{
    if (choice == u"en"_s)
        return u"English"_s;
    if (choice == u"de"_s)
        return u"Deutsch"_s;
    if (choice == u"fr"_s)
        return u"Français"_s;
    if (choice == u"ja"_s)
        return u"日本語"_s;
    // Every choice without a case above ends here, so a language added to
    // LanguagePreference::choices() reads as "System" until it gets a line of its own.
    return tr("System");
}

QHBoxLayout* SettingsGeneralTab::languageRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* label = new QLabel(tr("Language"), this);
    auto* menu = new QComboBox(this);
    menu->setObjectName(u"languageMenu"_s);
    label->setBuddy(menu);
    // Each item carries the choice as its data beside the shown name. Finding and storing go by
    // that data, so neither the wording nor the order of the names matters.
    for (const QString& choice : LanguagePreference::choices())
        menu->addItem(languageName(choice), choice);
    // findData() gives -1 for a stored choice that is not in the menu, which then shows no item as
    // current.
    menu->setCurrentIndex(menu->findData(LanguagePreference::stored()));
    menu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The program reads its texts once, at launch; switching them in open windows is not worth
    // the risk of a half-translated window.
    auto* note = new QLabel(tr("Takes effect when Vantorel next starts."), this);
    note->setObjectName(u"languageNote"_s);
    note->setWordWrap(true);
    note->setForegroundRole(QPalette::PlaceholderText);
    connect(menu, &QComboBox::activated, this,
            [menu](int index) { LanguagePreference::store(menu->itemData(index).toString()); });
    row->addWidget(label);
    row->addWidget(menu);
    row->addWidget(note, 1);
    return row;
}

SettingsGeneralTab::SettingsGeneralTab(ApplicationShell& shell, UpdateChecker& updateChecker, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
    , m_updateChecker(updateChecker)
    , m_appearance(new QComboBox(this))
    , m_autoCheck(new QCheckBox(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 20, 16, 0);
    column->setSpacing(0);

    auto* appearanceRow = new QHBoxLayout;
    appearanceRow->setSpacing(8);
    auto* appearanceLabel = new QLabel(tr("Appearance"), this);
    appearanceLabel->setBuddy(m_appearance);
    appearanceRow->addWidget(appearanceLabel);
    m_appearance->setObjectName(u"appearanceMenu"_s);
    for (const AppAppearance appearance : allAppAppearances())
        m_appearance->addItem(displayName(appearance), QVariant::fromValue(appearance));
    m_appearance->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    appearanceRow->addWidget(m_appearance);
    appearanceRow->addStretch(1);
    column->addLayout(appearanceRow);

    column->addSpacing(12);
    column->addLayout(languageRow());

    column->addSpacing(12 + 8);
    auto* updateRow = new QHBoxLayout;
    updateRow->setSpacing(8);
    const QString updateText = tr("Automatically check for updates on launch");
    updateRow->addWidget(new QLabel(updateText, this));
    m_autoCheck->setObjectName(u"autoCheckBox"_s);
    // The text stands to the left of the box, so the box carries it for assistive technology.
    m_autoCheck->setAccessibleName(updateText);
    updateRow->addWidget(m_autoCheck);
    updateRow->addStretch(1);
    column->addLayout(updateRow);
    column->addStretch(1);

    // Used for the first fill and again for every appearanceChanged, so both find the item by its
    // data in the same way.
    const auto showAppearance = [this] {
        m_appearance->setCurrentIndex(m_appearance->findData(QVariant::fromValue(m_shell.appearance())));
    };
    showAppearance();
    // Set before toggled is connected below, so opening the tab does not write the setting back.
    m_autoCheck->setChecked(m_updateChecker.autoCheckOnLaunch());

    // Toggled, not clicked: a screen reader or switch device changes the box without a click.
    connect(m_appearance, &QComboBox::activated, this, [this](int index) {
        m_shell.setAppearance(m_appearance->itemData(index).value<AppAppearance>());
    });
    connect(&m_shell, &ApplicationShell::appearanceChanged, this, showAppearance);
    connect(m_autoCheck, &QCheckBox::toggled, this,
            [this](bool on) { m_updateChecker.setAutoCheckOnLaunch(on); });
    connect(&m_updateChecker, &UpdateChecker::autoCheckOnLaunchChanged, this, [this] {
        // Without the blocker, setChecked() would emit toggled and hand the value just read back
        // to setAutoCheckOnLaunch().
        const QSignalBlocker blocker(m_autoCheck);
        m_autoCheck->setChecked(m_updateChecker.autoCheckOnLaunch());
    });
}
