/*
 * Draws the checker's state as a dialog and turns button presses into calls on the checker. A
 * stateChanged signal leads to render(), which replaces the content widget and the buttons, then
 * fits the height; while a download goes on it moves only the bar and the percentage. A press goes
 * through run(), and what the checker then does comes back as another stateChanged, so run() never
 * touches the content itself. The kind last drawn, the content, the buttons and the two progress
 * widgets are shared between these steps and must change together.
 */
#include "UpdateCheckView.h"

#include "BusySpinner.h"
#include "NamedColors.h"
#include "SheetStyles.h"
#include "SymbolWidgets.h"
#include "TextStyles.h"
#include "UpdateChecker.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int sheetWidth = 420;
constexpr int padding = 20;
// Steps of the progress bar, finer than whole percents so that it moves smoothly: a progress of
// 0.4567 sets 456 of 1000, while the label below it says 45%.
constexpr int progressSteps = 1000;
constexpr int notesHeight = 140;

// Text from the version document or the network is shown as it is, never read as markup.
QLabel* textLabel(const QString& text, const QFont& font, bool secondary, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    if (secondary)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QColor downloadBlue(const QPalette& palette)
{
    return isDarkPalette(palette) ? QColor(10, 132, 255) : QColor(0, 122, 255);
}

// A centred column: a large symbol, a heading and a line of detail.
QWidget* symbolPanel(const QString& symbol, ColorFor tint, const QString& heading, const QString& detail,
                     QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setMinimumHeight(120);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addStretch(1);
    auto* icon = new SymbolLabel(symbol, std::move(tint), SheetStyles::largeSymbolSize, panel);
    icon->setObjectName(u"stateSymbol"_s);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = textLabel(heading, TextStyles::headline(), false, panel);
    title->setObjectName(u"headingLabel"_s);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    auto* line = textLabel(detail, TextStyles::subheadline(), true, panel);
    line->setObjectName(u"detailLabel"_s);
    line->setAlignment(Qt::AlignHCenter);
    line->setWordWrap(true);
    column->addWidget(line);
    column->addStretch(1);
    return panel;
}

// Builds the scrolling list of notes, one bulleted row per note in the given order. The area keeps
// the same height for one note or fifty, so a long list scrolls instead of stretching the sheet;
// an empty list leaves the box blank.
QWidget* releaseNotes(const QStringList& notes, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(u"releaseNotes"_s);
    area->setFixedHeight(notesHeight);
    // The list takes the width of the viewport, which makes long notes wrap; with the horizontal
    // bar off, wider text would have no bar to reach it.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* list = new QWidget(area);
    list->setObjectName(u"releaseNoteList"_s);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(6, 6, 6, 6);
    rows->setSpacing(4);
    for (const QString& note : notes) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        // The bullet has a label of its own so that the wrapped lines of a note line up with its
        // first line, not under the bullet.
        auto* bullet = textLabel(u"•"_s, SheetStyles::callout(), false, list);
        auto* text = textLabel(note, SheetStyles::callout(), false, list);
        text->setObjectName(u"releaseNote"_s);
        text->setWordWrap(true);
        row->addWidget(bullet, 0, Qt::AlignTop);
        row->addWidget(text, 1, Qt::AlignTop);
        rows->addLayout(row);
    }
    rows->addStretch(1);
    area->setWidget(list);
    return area;
}

// Gives each button a stable object name. Three titles share the close action, so the title tells
// them apart: Later gives laterButton, Done gives doneButton and the rest closeButton. The strings
// and their translation context must match those in updateSheetButtons(), or a button falls
// through to closeButton.
QString buttonName(UpdateSheetAction action, const QString& title)
{
    switch (action) {
    case UpdateSheetAction::close:
        // The titles as the sheet's content gives them, in the language of the moment.
        return title == QCoreApplication::translate("UpdateSheetContent", "Later")  ? u"laterButton"_s
               : title == QCoreApplication::translate("UpdateSheetContent", "Done") ? u"doneButton"_s
                                                                                    : u"closeButton"_s;
    case UpdateSheetAction::downloadAndInstall:
        return u"downloadButton"_s;
    case UpdateSheetAction::tryAgain:
        return u"tryAgainButton"_s;
    case UpdateSheetAction::cancelDownload:
        return u"cancelButton"_s;
    case UpdateSheetAction::openFile:
        return u"openButton"_s;
    }
    return {};
}

} // namespace

// Lays out the column with the button row in it, then draws at once, since the checker may have
// reached its state before the sheet was made and would send no signal for it. The row must exist
// before the first render(), which adds buttons to it.
UpdateCheckView::UpdateCheckView(UpdateChecker& checker, QWidget* parent)
    : QDialog(parent)
    , m_checker(checker)
    , m_column(new QVBoxLayout(this))
    , m_buttonRow(new QHBoxLayout)
{
    setObjectName(u"updateCheckView"_s);
    setWindowTitle(tr("Software Update"));
    setFixedWidth(sheetWidth);
    m_column->setContentsMargins(padding, padding, padding, padding);
    m_column->setSpacing(16);
    // This stretch stays in the row for good and pushes the buttons to the right; buildButtons()
    // removes only buttons.
    m_buttonRow->addStretch(1);
    m_column->addLayout(m_buttonRow);

    connect(&m_checker, &UpdateChecker::stateChanged, this, &UpdateCheckView::render);
    render();
}

UpdateCheckView::~UpdateCheckView() = default;

// Searches the buttons of the state last drawn; null when that state does not offer the action.
// The pointer holds only until the next full render().
QPushButton* UpdateCheckView::button(UpdateSheetAction action) const
{
    for (const auto& [buttonAction, button] : m_buttons) {
        if (buttonAction == action)
            return button;
    }
    return nullptr;
}

void UpdateCheckView::render()
{
    const UpdateCheckState state = m_checker.state();
    // Both sides must be downloading: on the first such state the bar and label do not exist yet,
    // so it takes the full path below.
    if (m_shownKind == UpdateCheckState::Kind::downloading &&
        state.kind() == UpdateCheckState::Kind::downloading) {
        // Only the progress moves; the rest stays as it is.
        m_progressBar->setValue(int(std::clamp(state.progress(), 0.0, 1.0) * progressSteps));
        m_percent->setText(downloadPercentText(state.progress()));
        return;
    }
    if (m_content) {
        // Nothing in the content reacts to input, so it can go at once.
        m_column->removeWidget(m_content);
        delete m_content;
    }
    // Both were children of the content just deleted. buildContent() sets them again for a
    // download only.
    m_progressBar = nullptr;
    m_percent = nullptr;
    m_content = buildContent(state);
    m_content->setObjectName(u"updateContent"_s);
    // Index 0 keeps the content above the button row, which was added first.
    m_column->insertWidget(0, m_content);
    // Shown now rather than when the event loop next runs, so that the height below counts them.
    m_content->show();
    buildButtons(state.kind());
    m_shownKind = state.kind();
    fitHeight();
}

QWidget* UpdateCheckView::buildContent(const UpdateCheckState& state)
{
    using Kind = UpdateCheckState::Kind;
    switch (state.kind()) {
    case Kind::idle:
    case Kind::checking: {
        auto* panel = new QWidget(this);
        panel->setMinimumHeight(80);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        row->addStretch(1);
        auto* spinner = new BusySpinner(panel);
        spinner->setObjectName(u"checkingSpinner"_s);
        spinner->setActive(true);
        row->addWidget(spinner, 0, Qt::AlignVCenter);
        auto* text = textLabel(tr("Checking for updates…"), TextStyles::subheadline(), false, panel);
        text->setObjectName(u"headingLabel"_s);
        row->addWidget(text, 0, Qt::AlignVCenter);
        row->addStretch(1);
        return panel;
    }
    case Kind::upToDate:
        return symbolPanel(
            u"checkmark.circle.fill"_s,
            [](const QPalette& palette) { return namedColor(NamedColor::green, palette); },
            tr("You're Up to Date"), upToDateText(state.current()), this);
    case Kind::available: {
        const VersionInfo info = state.info();
        auto* panel = new QWidget(this);
        auto* column = new QVBoxLayout(panel);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        auto* title = textLabel(tr("Update Available"), SheetStyles::title3(), false, panel);
        title->setObjectName(u"headingLabel"_s);
        column->addWidget(title);
        auto* version = textLabel(availableVersionText(info), TextStyles::subheadline(), true, panel);
        version->setObjectName(u"detailLabel"_s);
        version->setWordWrap(true);
        column->addWidget(version);
        column->addWidget(releaseNotes(info.releaseNotes, panel));
        return panel;
    }
    case Kind::error:
        return symbolPanel(
            u"exclamationmark.triangle.fill"_s,
            [](const QPalette& palette) { return namedColor(NamedColor::orange, palette); },
            tr("Couldn't Check for Updates"), state.message(), this);
    case Kind::downloading: {
        auto* panel = new QWidget(this);
        panel->setMinimumHeight(100);
        auto* column = new QVBoxLayout(panel);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        column->addStretch(1);
        auto* title = textLabel(tr("Downloading Update…"), TextStyles::headline(), false, panel);
        title->setObjectName(u"headingLabel"_s);
        title->setAlignment(Qt::AlignHCenter);
        column->addWidget(title);
        m_progressBar = new QProgressBar(panel);
        m_progressBar->setObjectName(u"progressBar"_s);
        m_progressBar->setRange(0, progressSteps);
        m_progressBar->setTextVisible(false);
        m_progressBar->setAccessibleName(tr("Download progress"));
        m_progressBar->setValue(int(std::clamp(state.progress(), 0.0, 1.0) * progressSteps));
        column->addWidget(m_progressBar);
        m_percent = textLabel(downloadPercentText(state.progress()), TextStyles::caption(), true, panel);
        m_percent->setObjectName(u"percentLabel"_s);
        m_percent->setAlignment(Qt::AlignHCenter);
        column->addWidget(m_percent);
        column->addStretch(1);
        return panel;
    }
    case Kind::downloaded:
        return symbolPanel(u"arrow.down.circle.fill"_s, downloadBlue, tr("Download Complete"),
                           downloadedFileName(state.fileURL()), this);
    }
    // Reached only with a value outside the enumeration; render() needs a widget, so it gets an
    // empty one rather than null.
    return new QWidget(this);
}

void UpdateCheckView::buildButtons(UpdateCheckState::Kind kind)
{
    for (const auto& entry : std::as_const(m_buttons)) {
        m_buttonRow->removeWidget(entry.second);
        // The press that led here may come from this very button, through run() and the checker's
        // signal, so it must outlive its own clicked signal. Until the event loop deletes it,
        // hiding keeps it off the sheet.
        entry.second->hide();
        entry.second->deleteLater();
    }
    m_buttons.clear();
    QPushButton* defaultButton = nullptr;
    for (const UpdateSheetButton& wanted : updateSheetButtons(kind)) {
        auto* button = new QPushButton(wanted.title, this);
        button->setObjectName(buttonName(wanted.action, wanted.title));
        // Captured by value, because the list of wanted buttons is gone by the time of a click.
        const UpdateSheetAction action = wanted.action;
        connect(button, &QPushButton::clicked, this, [this, action] { run(action); });
        m_buttonRow->addWidget(button);
        button->show();
        m_buttons.append({wanted.action, button});
        if (wanted.isDefault)
            defaultButton = button;
    }
    SheetStyles::makeDefaultButton(this, defaultButton);
}

void UpdateCheckView::run(UpdateSheetAction action)
{
    switch (action) {
    case UpdateSheetAction::close:
        accept();
        break;
    case UpdateSheetAction::downloadAndInstall:
        m_checker.downloadUpdate(m_checker.state().info().download.mac);
        break;
    case UpdateSheetAction::tryAgain:
        m_checker.checkForUpdates();
        break;
    case UpdateSheetAction::cancelDownload:
        // The checker closes the sheet through its flag; shown on its own, the sheet closes itself.
        m_checker.cancelDownload();
        // Skipped when the checker has already closed the sheet, so that it is not rejected a
        // second time.
        if (isVisible())
            reject();
        break;
    case UpdateSheetAction::openFile:
        QDesktopServices::openUrl(m_checker.state().fileURL());
        accept();
        break;
    }
}

// Sets the height the column needs at the sheet's width. Wrapped text makes the height depend on
// the width: the content gets 420 - 2 * 20 = 380 pixels, and a message that breaks into more lines
// makes the sheet taller. Without such text the plain size hint will do.
void UpdateCheckView::fitHeight()
{
    const int height = m_column->hasHeightForWidth() ? m_column->totalHeightForWidth(sheetWidth)
                                                     : m_column->totalSizeHint().height();
    setFixedHeight(qMax(height, m_column->totalMinimumSize().height()));
}
