/*
 * Switches the whole application between a light, a dark and the desktop's own palette. The light
 * one is borrowed from Qt's Fusion style, while the dark one is spelled out colour by colour.
 * Applying a choice replaces the application palette, and a flag kept between calls remembers
 * whether that has ever happened.
 */
#include "Appearance.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

namespace {

QPalette fusionStandardPalette()
{
    static const QPalette palette = [] {
        QStyle* fusion = QStyleFactory::create(u"Fusion"_s);
        // The factory returns null for a style it can't make; the current style then supplies the
        // palette, and deleting null does nothing. The palette is a copy, so it outlives the
        // style.
        QPalette standard = fusion ? fusion->standardPalette() : QApplication::style()->standardPalette();
        delete fusion;
        return standard;
    }();
    return palette;
}

} // namespace

QPalette Appearance::lightPalette()
{
    return fusionStandardPalette();
}

QPalette Appearance::darkPalette()
{
    const QColor window(40, 40, 43);
    const QColor text(232, 232, 235);
    const QColor base(28, 28, 30);
    const QColor button(58, 58, 62);
    const QColor disabledText(128, 128, 132);
    QColor placeholder = text;
    placeholder.setAlpha(128);

    // This constructor derives a full set of colours from the one given, so a role not set below
    // still gets a related shade.
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(48, 48, 52));
    palette.setColor(QPalette::ToolTipBase, QColor(52, 52, 56));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(255, 105, 97));
    // The bevel shades keep their order around the button's 58: Light 82, Midlight 68, then Mid
    // 44, Dark 22 and Shadow 0.
    palette.setColor(QPalette::Light, QColor(82, 82, 88));
    palette.setColor(QPalette::Midlight, QColor(68, 68, 72));
    palette.setColor(QPalette::Mid, QColor(44, 44, 48));
    palette.setColor(QPalette::Dark, QColor(22, 22, 24));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    palette.setColor(QPalette::Highlight, QColor(10, 100, 210));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(90, 165, 255));
    palette.setColor(QPalette::LinkVisited, QColor(170, 130, 255));
    // Setting a role without a group fills all groups, disabled included, so these overrides must
    // come after the calls above.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(48, 48, 52));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(70, 70, 75));
    return palette;
}

void Appearance::apply(AppAppearance appearance)
{
    // Until a palette has been set, the application already shows the desktop's: "system" then
    // has nothing to undo, and every window is spared a needless restyle at launch.
    static bool applied = false;
    if (appearance == AppAppearance::system && !applied)
        return;
    // Never goes back to false. For system, dark, system: the first call returns early, the second
    // sets the flag, and the third gets past the check and clears the dark palette.
    applied = true;
    switch (appearance) {
    case AppAppearance::light:
        QApplication::setPalette(lightPalette());
        break;
    case AppAppearance::dark:
        QApplication::setPalette(darkPalette());
        break;
    case AppAppearance::system:
        // A palette with nothing set resolves entirely to the desktop's.
        QApplication::setPalette(QPalette());
        break;
    }
}
