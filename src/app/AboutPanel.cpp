/*
 * Builds the small About dialog from top to bottom: icon, bold name, version and a rich-text
 * credits link. Name and version are read from QApplication once, in the constructor, so both must
 * be set before the panel is created. The two static functions supply the link and need no panel.
 */
#include "AboutPanel.h"

#include "AppIcon.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AboutPanel::AboutPanel(QWidget* parent)
    : QDialog(parent)
{
    const QString name = QApplication::applicationName();
    setObjectName(u"aboutPanel"_s);
    setWindowTitle(tr("About %1").arg(name));
    // Closing the main window still quits while this panel is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(8);

    auto* icon = new QLabel(this);
    // The size is in logical pixels: at a device pixel ratio of 2 the icon is asked for 128 by 128
    // real pixels, so it stays sharp.
    icon->setPixmap(AppIcon::icon().pixmap(QSize(64, 64), devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);

    auto* title = new QLabel(name, this);
    title->setObjectName(u"aboutName"_s);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    const QString version = QApplication::applicationVersion();
    auto* versionLabel = new QLabel(tr("Version %1").arg(version.isEmpty() ? u"—"_s : version), this);
    versionLabel->setObjectName(u"aboutVersion"_s);
    versionLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(versionLabel);

    auto* credits = new QLabel(creditsText(), this);
    credits->setObjectName(u"aboutCredits"_s);
    credits->setTextFormat(Qt::RichText);
    credits->setOpenExternalLinks(true);
    credits->setTextInteractionFlags(Qt::TextBrowserInteraction);
    QFont small = credits->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    credits->setFont(small);
    credits->setAlignment(Qt::AlignCenter);
    layout->addSpacing(6);
    layout->addWidget(credits);

    // The dialog takes the layout's size hint and can't be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString AboutPanel::makerUrl()
{
    return QStringLiteral(VANTOREL_MAKER_URL);
}

QString AboutPanel::creditsText()
{
    // Escaping keeps a quote or ampersand in the address from breaking the href attribute.
    return u"<a href=\""_s + makerUrl().toHtmlEscaped() + u"\">Brindlewick Consultancy</a>"_s;
}
