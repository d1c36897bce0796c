#pragma once

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <functional>

class QPalette;

// Picks a symbol's colour from the palette in use, so symbols follow light and dark.
using ColorFor = std::function<QColor(const QPalette&)>;

// The secondary colour of symbols and small text.
ColorFor secondaryTint();

// A symbol shown as an image, re-tinted whenever the palette changes, drawn once it is shown.
class SymbolLabel : public QLabel {
    Q_OBJECT
public:
    SymbolLabel(const QString& symbol, ColorFor tint, int size, QWidget* parent = nullptr);
    void setSymbol(const QString& symbol, ColorFor tint);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void render();
    QString m_symbol;
    ColorFor m_tint;
    int m_size;
    bool m_stale = true;
};

// A plain, borderless button that shows only a symbol. It has no text of its own, so it carries an
// accessible name, and a tooltip for the mouse.
class SymbolButton : public QToolButton {
    Q_OBJECT
public:
    SymbolButton(const QString& symbol, ColorFor tint, int size, const QString& accessibleName,
                 const QString& toolTip, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();
    QString m_symbol;
    ColorFor m_tint;
};

// A command button: its symbol and title side by side, the symbol in the command's colour while
// the button is enabled and in the secondary colour while it is not. Buttons in a row share the
// row's width equally.
class ActionButton : public QPushButton {
    Q_OBJECT
public:
    ActionButton(const QString& title, const QString& symbol, ColorFor iconColor, QWidget* parent = nullptr);

    // The colour the symbol is drawn in right now.
    QColor currentIconColor() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();
    QString m_symbol;
    ColorFor m_iconColor;
};
