#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The shared look of the status section and the cards: a faint rounded panel with 12 pixels of
// padding around a column of rows 8 pixels apart.
class CardFrame : public QWidget {
    Q_OBJECT
public:
    explicit CardFrame(QWidget* parent = nullptr);
    QVBoxLayout* column() const { return m_column; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_column;
};

// A card: a title row (the title, then an optional accessory at the trailing edge) above the
// card's own content.
class SectionCard : public CardFrame {
    Q_OBJECT
public:
    explicit SectionCard(const QString& title, QWidget* parent = nullptr);

    // Puts `accessory` at the trailing end of the title row.
    void setAccessory(QWidget* accessory);
    QLabel* titleLabel() const { return m_title; }

private:
    QLabel* m_title;
    QHBoxLayout* m_titleRow;
};
