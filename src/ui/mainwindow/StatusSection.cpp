/*
 * Builds the status card once and then refreshes its widgets from the controller. The constructor
 * creates both the hint row and the figures row, and render() shows one of them, as statsRowForm()
 * decides. The section calls render() itself only at the end of construction, so a later state
 * appears only when render() is called from outside. The refresh button goes straight to the
 * controller, while the two list buttons only emit signals and leave the opening of a list to
 * whoever is connected.
 */
#include "StatusSection.h"

#include "MeasuredLabel.h"
#include "SelectableLabel.h"
#include "ServerController.h"
#include "StatusDot.h"
#include "StatusPresentation.h"
#include "SymbolWidgets.h"
#include "TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

constexpr int symbolSize = 16;

// The placeholder role is taken from the palette when the label is painted, so the dimmed colour
// follows a palette change without being set again.
QLabel* secondaryCaption(QWidget* parent)
{
    auto* label = new MeasuredLabel(parent);
    label->setFont(TextStyles::caption());
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// The layout has no parent yet: the caller must add it to another layout or set it on a widget,
// which then owns it.
QHBoxLayout* row(int spacing)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// A figure: its symbol, then the count and noun, or "Checking…" in the caption style.
QWidget* figure(const QString& symbol, QLabel* text, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    QHBoxLayout* layout = row(6);
    widget->setLayout(layout);
    layout->addWidget(new SymbolLabel(symbol, secondaryTint(), symbolSize, widget));
    // The figure's labels are created without a parent; from here on the new widget owns them.
    text->setParent(widget);
    layout->addWidget(text);
    return widget;
}

// Shows or hides `widget` only when that changes anything: showing a widget that was never hidden
// polishes it and lays it out at once, which before the window is shown is work done twice.
void setShown(QWidget* widget, bool shown)
{
    // isHidden() tells whether the widget itself is hidden, whereas isVisible() would be false for
    // every child until the window is shown. Equal values mean that the wanted state differs from
    // the present one.
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

} // namespace

// Members are initialized in the order the class declares them. m_hintRow and m_figuresRow must
// therefore stay declared before the label and the buttons that take them as parent.
StatusSection::StatusSection(ServerController& controller, const QString& serverName, QWidget* parent)
    : CardFrame(parent)
    , m_controller(controller)
    , m_dot(new StatusDot(this))
    , m_statusLabel(new QLabel(this))
    , m_checkedLabel(secondaryCaption(this))
    , m_refreshButton(new SymbolButton(u"arrow.clockwise.circle"_s, secondaryTint(), 18, tr("Refresh status"),
                                       tr("Check the server's status now"), this))
    , m_serverName(new SelectableLabel(serverName, this))
    , m_hintRow(new QWidget(this))
    , m_hintLabel(secondaryCaption(m_hintRow))
    , m_figuresRow(new QWidget(this))
    , m_clientsText(new MeasuredLabel)
    , m_databasesText(new MeasuredLabel)
    , m_clientListButton(new SymbolButton(u"list.bullet.rectangle"_s, secondaryTint(), symbolSize,
                                          tr("Connected clients"), tr("Show the connected clients"),
                                          m_figuresRow))
    , m_databaseListButton(new SymbolButton(u"tablecells"_s, secondaryTint(), symbolSize,
                                            tr("Hosted databases"), tr("Show the hosted databases"),
                                            m_figuresRow))
{
    setObjectName(u"statusSection"_s);
    m_statusLabel->setObjectName(u"statusLabel"_s);
    m_statusLabel->setFont(TextStyles::headline());
    m_checkedLabel->setObjectName(u"checkedLabel"_s);
    m_refreshButton->setObjectName(u"refreshButton"_s);
    m_serverName->setObjectName(u"serverName"_s);
    m_serverName->setFont(TextStyles::subheadline());
    m_hintLabel->setObjectName(u"statsHint"_s);
    // The hints are whole sentences, so they may wrap within the card's width.
    m_hintLabel->setWordWrap(true);
    m_clientsText->setObjectName(u"clientsFigure"_s);
    m_databasesText->setObjectName(u"databasesFigure"_s);
    // Two figures share a row of the window's fixed width: a long noun takes a second line.
    m_clientsText->setWordWrap(true);
    m_databasesText->setWordWrap(true);
    m_clientListButton->setObjectName(u"clientListButton"_s);
    m_databaseListButton->setObjectName(u"databaseListButton"_s);

    QHBoxLayout* statusRow = row(10);
    statusRow->addWidget(m_dot);
    statusRow->addWidget(m_statusLabel);
    // The stretch takes up the spare width, keeping the check time and the refresh button at the
    // far end.
    statusRow->addStretch(1);
    statusRow->addWidget(m_checkedLabel);
    statusRow->addWidget(m_refreshButton);
    column()->addLayout(statusRow);

    QHBoxLayout* nameRow = row(6);
    nameRow->addWidget(new SymbolLabel(u"server.rack"_s, secondaryTint(), symbolSize, this));
    nameRow->addWidget(m_serverName, 1);
    column()->addLayout(nameRow);

    QHBoxLayout* hint = row(6);
    m_hintRow->setLayout(hint);
    hint->addWidget(new SymbolLabel(u"person.2"_s, secondaryTint(), symbolSize, m_hintRow));
    hint->addWidget(m_hintLabel, 1);
    column()->addWidget(m_hintRow);

    QHBoxLayout* figures = row(16);
    m_figuresRow->setLayout(figures);
    // Both figures live inside m_figuresRow, so hiding that one widget hides them together with
    // their list buttons.
    figures->addWidget(figure(u"person.2"_s, m_clientsText, m_figuresRow));
    figures->addWidget(figure(u"cylinder.split.1x2"_s, m_databasesText, m_figuresRow));
    figures->addWidget(m_databaseListButton);
    figures->addStretch(1);
    figures->addWidget(m_clientListButton);
    column()->addWidget(m_figuresRow);

    connect(m_refreshButton, &QToolButton::clicked, this, [this] { m_controller.refreshStatus(); });
    connect(m_clientListButton, &QToolButton::clicked, this, &StatusSection::clientListRequested);
    connect(m_databaseListButton, &QToolButton::clicked, this, &StatusSection::databaseListRequested);
    // Must come last: render() uses the labels and rows set up above, and it hides the row that
    // does not apply before the first display.
    render();
}

void StatusSection::render()
{
    const ServerStatus status = m_controller.status();
    m_dot->setColor(statusColor(status));
    m_statusLabel->setText(statusLabel(status));

    const QString checked = checkedText(m_controller.lastChecked());
    m_checkedLabel->setText(checked);
    // Before the first check the text is empty, and the label is hidden with it.
    setShown(m_checkedLabel, !checked.isEmpty());

    const StatsRowForm form = statsRowForm(status, m_controller.username());
    const bool figures = form == StatsRowForm::figures;
    setShown(m_hintRow, !figures);
    setShown(m_figuresRow, figures);
    // The figures keep their old text while their row is hidden. That does no harm, as the call
    // that shows the row again also rewrites them below.
    if (!figures) {
        m_hintLabel->setText(statsHint(form));
        return;
    }
    const auto showFigure = [](QLabel* label, std::optional<int> count, const QString& noun,
                               const std::optional<QString>& error) {
        label->setText(statFigureText(count, noun, error));
        // Why the figure is unavailable, in the tool's own words.
        label->setToolTip(!count && error ? *error : QString());
        // A known count reads in the subheadline style; "Checking…" is a secondary caption.
        label->setFont(count ? TextStyles::subheadline() : TextStyles::caption());
        // Font and colour role are likewise set both ways, because the same label moves between a
        // count and a caption as answers come and go.
        label->setForegroundRole(count ? QPalette::WindowText : QPalette::PlaceholderText);
    };
    showFigure(m_clientsText, m_controller.clientCount(), u"connected client"_s, // selects the figure's text
               m_controller.clientCountError());
    showFigure(m_databasesText, m_controller.databaseCount(), u"hosted database"_s,
               m_controller.databaseCountError());
}
