// The small shared widgets that draw only what is on screen: symbols drawn when shown, at the
// size and in the state they are shown in, and labels that become selectable when the pointer
// comes over them.

#include "NamedColors.h"
#include "SelectableLabel.h"
#include "SymbolWidgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The colour of the most opaque pixel: the symbol's own colour, away from its antialiased edges.
QRgb inkOf(const QImage& image)
{
    QRgb ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > qAlpha(ink))
                ink = pixel;
        }
    }
    return ink;
}

ColorFor fixed(const QColor& color)
{
    return [color](const QPalette&) { return color; };
}

} // namespace

class TestSharedWidgets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void actionSymbolsFollowTheButtonsState_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << 1.0 << true;
        QTest::newRow("disabled") << 1.0 << false;
        QTest::newRow("enabled, double density") << 2.0 << true;
        QTest::newRow("disabled, double density") << 2.0 << false;
    }
    void actionSymbolsFollowTheButtonsState()
    {
        QFETCH(qreal, ratio);
        QFETCH(bool, enabled);
        const QColor green(0, 160, 0);
        ActionButton button(u"Start"_s, u"play.fill"_s, fixed(green));
        button.setEnabled(enabled);
        const QPixmap drawn =
            button.icon().pixmap(button.iconSize(), ratio, enabled ? QIcon::Normal : QIcon::Disabled);
        // Drawn at the screen's density from the drawing, not scaled from a smaller picture.
        QCOMPARE(drawn.size(), button.iconSize() * ratio);
        QCOMPARE(drawn.devicePixelRatio(), ratio);
        // A disabled button draws its symbol in the secondary colour of the palette it shows.
        QPalette shown = button.palette();
        shown.setCurrentColorGroup(QPalette::Active);
        QCOMPARE(inkOf(drawn.toImage()), (enabled ? green : secondaryColor(shown)).rgba());
    }

    void hiddenSymbolsAreDrawnWhenShown()
    {
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        auto* symbol = new SymbolLabel(u"checkmark.circle.fill"_s, fixed(Qt::green), 16, &window);
        row->addWidget(symbol);
        symbol->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Changed while hidden, it shows the last symbol and colour it was given.
        symbol->setSymbol(u"xmark.circle.fill"_s, fixed(Qt::red));
        symbol->show();
        const QImage drawn = symbol->pixmap().toImage();
        QVERIFY(!drawn.isNull());
        QCOMPARE(QColor(inkOf(drawn)).rgb(), QColor(Qt::red).rgb());
        QCOMPARE(symbol->size(), QSize(16, 16));
    }

    void labelTextCanBeSelectedWithTheMouse()
    {
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        auto* label = new SelectableLabel(u"fms-host.example.com"_s, &window);
        row->addWidget(label);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int middle = label->height() / 2;
        QTest::mouseMove(label, QPoint(1, middle));
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, middle));
        QTest::mouseMove(label, QPoint(label->width() - 1, middle));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, middle));
        QCOMPARE(label->selectedText(), u"fms-host.example.com"_s);
    }
};

QTEST_MAIN(TestSharedWidgets)
#include "tst_sharedwidgets.moc"
