// The small shared widgets that draw only what is on screen: symbols drawn when shown, at the
// size and in the state they are shown in, from what the build drew where it did; labels that
// become selectable when the pointer comes over them, and that remember what they measured.

#include "AppIcon.h"
#include "IconDrawing.h"
#include "MeasuredLabel.h"
#include "NamedColors.h"
#include "SelectableLabel.h"
#include "SymbolIcon.h"
#include "SymbolWidgets.h"

#include <QApplication>
#include <QDirIterator>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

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

    // What the build drew ahead is exactly what drawing the SVG gives now: a drawing changed since,
    // or drawn another way, would show here.
    void predrawnDrawingsAreTheSvgDrawn()
    {
        static const QRegularExpression name(u"^(.+)@(\\d+)\\.(alpha|argb)$"_s);
        int compared = 0;
        QDirIterator files(u":/vantorel/drawn"_s);
        while (files.hasNext()) {
            const QString file = files.nextFileInfo().fileName();
            const QRegularExpressionMatch parts = name.match(file);
            QVERIFY2(parts.hasMatch(), qPrintable(file));
            const QString drawing = parts.captured(1);
            const int pixels = parts.captured(2).toInt();
            if (parts.captured(3) == u"alpha"_s) {
                const QImage ahead = IconDrawing::predrawnCoverage(drawing, pixels);
                QVERIFY2(!ahead.isNull(), qPrintable(file));
                QVERIFY2(ahead == IconDrawing::coverage(SymbolIcon::resourcePath(drawing), pixels),
                         qPrintable(file));
            } else {
                QCOMPARE(drawing, u"AppIcon"_s);
                const QImage ahead = IconDrawing::predrawnPicture(drawing, pixels);
                QVERIFY2(!ahead.isNull(), qPrintable(file));
                QVERIFY2(ahead == IconDrawing::picture(AppIcon::resourcePath(), pixels), qPrintable(file));
            }
            ++compared;
        }
        QVERIFY(compared > 100);
    }

    // A size the build did not draw is drawn from the SVG when asked for, as sharp as the rest.
    void otherSizesAreDrawnFromTheSvg()
    {
        QVERIFY(IconDrawing::predrawnCoverage(u"gearshape"_s, 13).isNull());
        const int before = IconDrawing::drawnFromSvg();
        const QImage drawn = SymbolIcon::pixmap(u"gearshape"_s, Qt::blue, 13).toImage();
        QCOMPARE(IconDrawing::drawnFromSvg(), before + 1);
        QCOMPARE(drawn.size(), QSize(13, 13));
        QCOMPARE(QColor(inkOf(drawn)).rgb(), QColor(Qt::blue).rgb());
        const QPixmap icon = AppIcon::icon().pixmap(QSize(33, 33), 1.0);
        QCOMPARE(icon.size(), QSize(33, 33));
        QVERIFY(qAlpha(icon.toImage().pixel(16, 16)) == 255);
    }

    // A wrapped label that remembers its heights still follows every change that moves its text.
    void measuredLabelsFollowWhatTheyShow()
    {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* measured = new MeasuredLabel(&window);
        auto* plain = new QLabel(&window);
        for (QLabel* label : {static_cast<QLabel*>(measured), plain}) {
            label->setWordWrap(true);
            column->addWidget(label);
        }
        const auto same = [&](const char* step) -> QByteArray {
            for (const int width : {60, 200, 60, 400}) {
                if (measured->heightForWidth(width) != plain->heightForWidth(width))
                    return QByteArray(step) + " at " + QByteArray::number(width);
            }
            return QByteArray();
        };
        const auto both = [&](auto change) {
            change(measured);
            change(plain);
        };
        const QString longText = u"Certificate valid until 21 January 2028 (400 days), issued by a "
                                 u"certificate authority"_s;
        both([](QLabel* l) { l->setText(u"Ready."_s); });
        QCOMPARE(same("short text"), QByteArray());
        both([&](QLabel* l) { l->setText(longText); });
        QCOMPARE(same("long text"), QByteArray());
        QVERIFY(measured->heightForWidth(60) > measured->heightForWidth(400));
        both([](QLabel* l) {
            QFont font = l->font();
            font.setPointSize(font.pointSize() * 2);
            l->setFont(font);
        });
        QCOMPARE(same("larger font"), QByteArray());
        both([](QLabel* l) { l->setContentsMargins(20, 20, 20, 20); });
        QCOMPARE(same("margins"), QByteArray());
        both([](QLabel* l) { l->setIndent(30); });
        QCOMPARE(same("indent"), QByteArray());
        both([](QLabel* l) { l->setWordWrap(false); });
        QCOMPARE(measured->hasHeightForWidth(), plain->hasHeightForWidth());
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
